#pragma once

#include "content/configs/interstitial_ads_config.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class PlayerDataController;
class ScriptableEventsFactory;
class TimeProvider;

/// The rules that space interstitials apart. One cool-down, kept in memory, follows start-up, rewarded ads, tickets and
/// each interstitial. Under an extended entry the pauses between interstitials are kept in the save instead.
class InterstitialPacing : public Service {
public:
    void Start();

    bool Allows(InterstitialPlacementType placement);
    int DelayTimestamp() const { return _delayTimestamp; }
    int InLevelAdDelay();

    void PauseAfterRewardedAd();
    void PauseAfterTicketUse();
    void UpdateDelayOnAdWatched();

private:
    static constexpr int NoEntry = -1;

    const InterstitialAdsConfig& Config() const;
    bool HasEntry() const { return Config().UseExtendedInterstitialsSettings && _entryIndex != NoEntry; }
    int FindEntry() const;
    void TakeValues(int entryIndex);
    /// Returns the start-up delay that applies.
    int ChooseConfigValues(bool isStartup);
    void RefreshExtendedData();
    void CheckConfigChanges();
    std::string ExtendedSettingsText() const;

    void UpdateDelay(int seconds);
    bool HasChainExpired() const;
    void RestartChain(int timestamp);
    int ChainEnd(const List<int>& delays) const;
    bool HasChainDelayPassed(InterstitialPlacementType placement);

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _time = Inject();
    ScriptableEventsFactory& _conditions = Inject();

    /// The values in force: a copy of the current entry, or of the config's own.
    ExtendedInterstitialAdsData _values;
    int _entryIndex = NoEntry;
    std::string _seenExtendedSettings;
    int _delayTimestamp = 0;
    int _cooldownIndex = 0;
};

}  // namespace Code
