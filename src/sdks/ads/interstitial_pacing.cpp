/*
 * Works out whether enough time has passed for another interstitial at a placement. The values in
 * force come from the first extended entry whose conditions hold, or else from the config itself,
 * and are looked up again before each decision. One end time in memory covers the general
 * cool-down; under an entry a saved chain of pauses must have run out as well. Start must come
 * first, since it picks the values and begins watching for config changes.
 */
#include "sdks/ads/interstitial_pacing.h"

#include "content/configs/configs_provider.h"
#include "engine/core/date_time.h"
#include "engine/core/serialize.h"
#include "foundation/time/time_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"

namespace Code {

REGISTER_SERVICE(InterstitialPacing);

namespace {

// The last pause of a chain repeats.
int DelayAt(const List<int>& delays, int index) {
    // With pauses of 30, 60 and 120, index -1 or 0 gives 30 and index 5 gives 120. The list must
    // not be empty, which the callers check.
    return delays[std::clamp(index, 0, delays.Count() - 1)];
}

ExtendedInterstitialAdsData OwnValues(const InterstitialAdsConfig& config) {
    // Active placements are not copied: without an entry, Allows reads them from the config
    // directly.
    return {.InLevelAdDelay = config.InLevelAdDelay,
            .StartUpDelay = config.StartUpDelay,
            .RewardedAdDelay = config.RewardedAdDelay,
            .TicketUseDelay = config.TicketUseDelay,
            .Delays = config.Delays};
}

}  // namespace

void InterstitialPacing::Start() {
    UpdateDelay(ChooseConfigValues(true));
    // Taken before the timer is connected, so the first check does not mistake the starting
    // settings for a change.
    _seenExtendedSettings = ExtendedSettingsText();
    _time.OnEverySecond.Connect(this, &InterstitialPacing::CheckConfigChanges);
}

bool InterstitialPacing::Allows(InterstitialPlacementType placement) {
    RefreshExtendedData();
    // Positive while the cool-down runs: an end of 1000 at time 970 leaves 30 seconds, and at 1000
    // the ad may show.
    const int wait = _delayTimestamp - _time.GetTimeStamp();
    const bool isActive = (HasEntry() ? _values.ActivePlacements : Config().ActivePlacements).Contains(placement);
    const bool hasWaited = wait <= 0 && (!HasEntry() || HasChainDelayPassed(placement));
    const bool conditionsHold = ScriptableEventsExtensions::CheckConditions(Config().Conditions, _conditions);

    Log::Info(Format("[ADS: Interstitial] Inter: configIsEnabled {0}", Config().IsEnabled));
    Log::Info(Format("[ADS: Interstitial] Inter: placementIsActive {0}", isActive));
    // The value logged as noRewardedDelay is hasWaited, so it also covers the start-up, ticket and
    // between-ads pauses.
    Log::Info(Format("[ADS: Interstitial] Inter: noRewardedDelay {0}   ({1})", hasWaited, wait));
    Log::Info(Format("[ADS: Interstitial] Inter: conditionsValid {0}", conditionsHold));
    return Config().IsEnabled && isActive && hasWaited && conditionsHold;
}

int InterstitialPacing::InLevelAdDelay() {
    RefreshExtendedData();
    return _values.InLevelAdDelay;
}

void InterstitialPacing::PauseAfterRewardedAd() {
    RefreshExtendedData();
    UpdateDelay(_values.RewardedAdDelay);
}

void InterstitialPacing::PauseAfterTicketUse() {
    RefreshExtendedData();
    UpdateDelay(_values.TicketUseDelay);
}

void InterstitialPacing::UpdateDelayOnAdWatched() {
    RefreshExtendedData();
    if (HasEntry()) {
        // Kept in the save so that the pause outlasts a restart. After a chain restart the index
        // goes from -1 to 0, so the first ad is followed by the first pause.
        _playerData.Model().ExtendedIntersPlacementsLastTimestamp = _time.GetTimeStamp();
        ++_playerData.Model().ExtendedIntersPlacementsDelaysIndex;
        _playerData.Save(false);
    } else if (!_values.Delays.IsEmpty()) {
        // With pauses of 30 and 60, the first ad is followed by 30 seconds and each later one by
        // 60. The index lives in memory, so a new run begins at 30 again.
        UpdateDelay(DelayAt(_values.Delays, _cooldownIndex));
        if (_cooldownIndex < _values.Delays.Count() - 1) ++_cooldownIndex;
    }
}

const InterstitialAdsConfig& InterstitialPacing::Config() const {
    return *_configs.InterstitialAdsConfig;
}

int InterstitialPacing::FindEntry() const {
    if (!Config().UseExtendedInterstitialsSettings) return NoEntry;
    return Config().ExtendedInterstitialAds.FindIndex([this](const ExtendedInterstitialAdsData& entry) {
        return ScriptableEventsExtensions::CheckConditions(entry.UseConditions, _conditions);
    });
}

void InterstitialPacing::TakeValues(int entryIndex) {
    // Leaving the extended settings must not cut their pause short.
    if (_entryIndex != NoEntry && entryIndex == NoEntry)
        _delayTimestamp = std::max(_delayTimestamp, ChainEnd(_values.Delays));
    // The old values may be replaced only now, as the step above still needs their Delays. An ad
    // at 1000 with a pause of 60 keeps the cool-down until at least 1060.
    _entryIndex = entryIndex;
    _values = entryIndex == NoEntry ? OwnValues(Config()) : Config().ExtendedInterstitialAds[entryIndex];
}

int InterstitialPacing::ChooseConfigValues(bool isStartup) {
    TakeValues(FindEntry());
    if (!HasEntry()) {
        // A start time of 0 counts as expired, so an entry chosen later begins with a fresh chain.
        RestartChain(0);
        return _values.StartUpDelay;
    }
    // A chain that is still running goes on without a new start-up delay, unless the entry asks
    // for a reset at each start-up.
    if (!(isStartup && _values.ResetEveryStartup) && !HasChainExpired()) return 0;
    RestartChain(_time.GetTimeStamp());
    return _values.StartUpDelay;
}

void InterstitialPacing::RefreshExtendedData() {
    if (!Config().UseExtendedInterstitialsSettings) return;
    // Compares only the index. Edits inside the current entry, or switching the extended settings
    // off, are noticed by CheckConfigChanges through the text.
    if (const int entryIndex = FindEntry(); entryIndex != _entryIndex) TakeValues(entryIndex);
}

void InterstitialPacing::CheckConfigChanges() {
    std::string text = ExtendedSettingsText();
    if (text == _seenExtendedSettings) return;
    // The returned start-up delay is dropped on purpose of timing: a config change during play
    // adds no such pause.
    ChooseConfigValues(false);
    _seenExtendedSettings = std::move(text);
}

std::string InterstitialPacing::ExtendedSettingsText() const {
    return Config().UseExtendedInterstitialsSettings ? ToJson(Config().ExtendedInterstitialAds) : "";
}

void InterstitialPacing::UpdateDelay(int seconds) {
    // A pause can extend the cool-down but not shorten it: with an end of 1100, 30 seconds added
    // at 1000 change nothing, while 200 move it to 1200.
    _delayTimestamp = std::max(_delayTimestamp, _time.GetTimeStamp() + seconds);
}

bool InterstitialPacing::HasChainExpired() const {
    const int started = _playerData.Model().ExtendedIntersCooldownSetTimestamp;
    // The cool-down is in minutes: a chain started at 1000 with 60 expires at 4600. The wider type
    // keeps a large config value from overflowing.
    return started == 0 || _time.GetTimeStamp() >= started + int64_t{_values.DelaysResetCooldown} * SecondsPerMinute;
}

void InterstitialPacing::RestartChain(int timestamp) {
    PlayerModel& model = _playerData.Model();
    model.ExtendedIntersCooldownSetTimestamp = timestamp;
    // UpdateDelayOnAdWatched raises the index before it is used, so -1 makes the first ad land on
    // 0. The zero time below means that no ad has shown in this chain.
    model.ExtendedIntersPlacementsDelaysIndex = -1;
    model.ExtendedIntersPlacementsLastTimestamp = 0;
}

int InterstitialPacing::ChainEnd(const List<int>& delays) const {
    const PlayerModel& model = _playerData.Model();
    // An end of 0 lies in the past, so without an earlier ad or any pauses there is nothing to
    // wait for.
    if (model.ExtendedIntersPlacementsLastTimestamp == 0 || delays.IsEmpty()) return 0;
    return model.ExtendedIntersPlacementsLastTimestamp + DelayAt(delays, model.ExtendedIntersPlacementsDelaysIndex);
}

bool InterstitialPacing::HasChainDelayPassed(InterstitialPlacementType placement) {
    // The restart also clears the time of the last ad, so the ad that finds the chain expired may
    // show at once.
    if (!_values.ResetEveryStartup && HasChainExpired()) RestartChain(_time.GetTimeStamp());
    const auto* row = _values.PlacementDelays.Find([placement](const auto& one) { return one.Placement == placement; });
    // A placement's own pauses replace the general ones, but the index and last ad are shared. At
    // index 1 with pauses of 20 and 40, an ad at 1000 blocks the placement until 1040.
    return _time.GetTimeStamp() >= ChainEnd(row ? row->Delays : _values.Delays);
}

}  // namespace Code
