#pragma once

#include "foundation/injection/service.h"

namespace Engine {
class Node;
}

namespace Code {

class AnalyticsFacade;
class BankController;
class BookEvent;
class CollectionsController;
class ConfigsProvider;
class CurrencyProcessor;
class EnergyController;
class GameStateMachine;
class InterstitialAdsController;
class LavaEventController;
class LevelContext;
class LevelUtilsProvider;
class PlayerDataController;
class PremiumLevelsHelper;
class RewardedAdsController;
class SceneObjectContainer;
class TournamentEvent;
struct GetFirstLevelResult;
struct LevelStartData;
struct MetaStatePayload;

/// What it takes to enter a level. `Ad` also stands for a ticket.
enum class LevelEntryState { Free, Ad, Coins, None, Energy };

/// The gate into an arrow level and out of it: takes the price of entry, and knows the screen to return to.
class LevelStartController : public Service {
public:
    /// Called once: with true just before the level is entered, with false when the start is refused.
    using StartCallback = Action<bool>;

    /// When the level starts at once, the caller's state has been left by the time this returns.
    void TryPlayLevel(Ref<LevelStartData> data, StartCallback startCallback = {});
    /// With `checkProgress`, a level that has been started is free.
    LevelEntryState GetEntryState(const LevelStartData& data, bool isLevelPremium, bool checkProgress) const;
    /// The hearts that starting this level would take now: none for a free start or one paid otherwise.
    int EnergyToStart(const LevelStartData& data) const;
    /// The hearts that a way on to `found` takes now: a gallery level's start, and none where it opens a screen first.
    int EnergyToOpen(const GetFirstLevelResult& found) const;
    /// The hearts that `PlayLevelFromGalleryPlayButton()` and `PlayFreeLevelFromEvent` would take now.
    int EnergyToPlayFromGalleryPlayButton() const;
    int EnergyToPlayFreeLevelFromEvent() const;
    /// The level asks no price of its own, any energy it takes is there, and its event has not gone: nothing stands
    /// between a tap and its start.
    bool StartsWithoutAsking(const LevelStartData& data) const;
    /// The level is one of an event's own whose run has ended, though the event may still owe a gift: a start of it
    /// takes nothing and leads to the gallery, or to a journey's window while that owes a stage's reward.
    static bool IsOfGoneEvent(const LevelStartData& data);
    /// `promise` resolves when the next level really starts.
    void RestartLevel(Promise<> promise, Ref<LevelStartData> data);

    /// The callback also gets false when there is no level to play.
    void PlayNextTutorialLevel(StartCallback callback = {});
    void PlaySecretLevel(const std::string& levelStartSource, bool allowPlayedLevelCountAsNew,
                         StartCallback callback = {});
    void PlayLevelFromGalleryPlayButton(const GetFirstLevelResult& levelToPlay);
    /// The level that the gallery's play button would start now; an event window's own way on into a level.
    void PlayLevelFromGalleryPlayButton();
    void PlayFreeLevelFromBookEvent(Ref<BookEvent> bookEvent);
    void PlayFreeLevelFromLavaEvent();
    void PlayFreeLevelFromTournamentEvent(Ref<TournamentEvent> tournamentEvent);
    bool HasNonAcquiredCollections() const;

    /// Leaves the running level for the screen that it came from.
    void ProcessExit();

private:
    Promise<bool> PayEntry(Ref<LevelStartData> data);
    Promise<bool> UnlockPremiumLevel();
    const Engine::Node* LevelScreen() const;
    bool PayCoins(const LevelStartData& data);
    void BankControllerOnOnExit();
    void GoToPlayLevelState(const Ref<LevelStartData>& data);

    void PlayFreeLevelFromEvent(const Ref<LevelStartData>& data);
    void OpenFoundLevel(const GetFirstLevelResult& found, const Ref<LevelStartData>& data);
    bool TryOfferCollections();
    void ShowCantPlayText();

    MetaStatePayload ExitDestination() const;
    void ExitToNextState();
    void OpenMenu(const MetaStatePayload& destination);

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    GameStateMachine& _game = Inject();
    CurrencyProcessor& _currency = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    InterstitialAdsController& _interstitials = Inject();
    LevelUtilsProvider& _levels = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    SceneObjectContainer& _scene = Inject();
    BankController& _bank = Inject();
    EnergyController& _energy = Inject();
    LevelContext& _level = Inject();
    AnalyticsFacade& _analytics = Inject();
    /// These two start levels themselves, so they are got on demand.
    IFactory<LavaEventController>& _lava = Inject();
    IFactory<CollectionsController>& _collections = Inject();

    Promise<> _restartPromise;
};

}  // namespace Code
