/*
 * Declares the state entered when loading is done, which brings up the rest of the game's services
 * and hands over to the session start. Its private methods split one sequence into phases: the
 * promises are those that wait for something, and the void ones run straight through. The many
 * injected references are there mainly to be initialised once, in an order that the methods set
 * and the list of members does not.
 */
#pragma once

#include "states/game/game_state_machine.h"

namespace Code {

class AchievementsController;
class AudioController;
class AudioPool;
class BackgroundAudioController;
class BankController;
class BoostersController;
class CalendarLevelsProvider;
class CoinsConfigFlagChecker;
class CoinsController;
class CollectionsController;
class CollectionsUnlockedController;
class DownloadedBundlesChecker;
class EnergyController;
class EventCardsPresenter;
class EventsObserver;
class ExitViewMediator;
class GoldenTileSkinController;
class HapticsController;
class ILocalNotificationsScheduler;
class LavaEventController;
class LocalNotificationsAggregator;
class LocalNotificationsPermissionsHandler;
class NotificationsPauseHandler;
class PiggyBankController;
class PlayerDataController;
class PremiumLevelsHelper;
class RateUsViewController;
class RemoteConfigWrapper;
class RemoteRewardsController;
class RequiredBundlesDownloader;
class ReturnBonusController;
class SecretLevelsListener;
class SkinsController;
class SoundResetController;
class SplashProgress;
class StoriesUnlockedController;
class TicketsController;
class TilesRushController;
class TimestampWriter;
class TutorialController;
class TutorialHandAnimator;
class WheelController;

/// The second state, still behind the splash: downloads what is due, then starts the game's services in a fixed order.
class InitializeGameState : public Service, public IGameState, public IState, public IUpdatable {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    // Leads the other phases in turn. Enter does not wait for it, so it must itself bring the
    // state to its end.
    Promise<> Initialize();
    Promise<> PrepareContent();
    Promise<> StartServices();
    // Hands back one promise that completes when all of its services have started.
    Promise<> StartSideBySide();
    // Needs the content and the awaited services in place, so it is called after both.
    void CompleteInitialization();
    void StartGame();

    GameStateMachine& _stateMachine = Inject();
    // The same progress that the loading state has been advancing, carried on from where it stood.
    SplashProgress& _progress = Inject();
    ReturnBonusController& _returnBonus = Inject();
    // Used at three points: to find what is needed, to mark what has arrived, and to queue what
    // can come later.
    DownloadedBundlesChecker& _bundlesChecker = Inject();
    RequiredBundlesDownloader& _bundlesDownloader = Inject();
    PlayerDataController& _playerData = Inject();
    HapticsController& _haptics = Inject();
    CoinsController& _coins = Inject();
    EventsObserver& _eventsObserver = Inject();
    // The pool and the audio controller were initialised once already while loading, for the
    // consent's sounds; here they start again, so their Initialize has to bear a second call.
    AudioPool& _audioPool = Inject();
    AudioController& _audio = Inject();
    BackgroundAudioController& _backgroundAudio = Inject();
    CalendarLevelsProvider& _calendarLevels = Inject();
    TutorialHandAnimator& _tutorialHand = Inject();
    ILocalNotificationsScheduler& _notificationsScheduler = Inject();
    LocalNotificationsPermissionsHandler& _notificationsPermissions = Inject();
    LocalNotificationsAggregator& _notificationsAggregator = Inject();
    LavaEventController& _lavaEvent = Inject();
    RemoteConfigWrapper& _remoteConfig = Inject();
    // Started last among the awaited services, after the remote config.
    TutorialController& _tutorials = Inject();
    TimestampWriter& _timestampWriter = Inject();
    SecretLevelsListener& _secretLevels = Inject();
    BoostersController& _boosters = Inject();
    AchievementsController& _achievements = Inject();
    TicketsController& _tickets = Inject();
    TilesRushController& _tilesRush = Inject();
    WheelController& _wheel = Inject();
    BankController& _bank = Inject();
    PiggyBankController& _piggyBank = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    NotificationsPauseHandler& _notificationsPause = Inject();
    EventCardsPresenter& _eventCards = Inject();
    SkinsController& _skins = Inject();
    GoldenTileSkinController& _goldenTileSkin = Inject();
    RateUsViewController& _rateUs = Inject();
    StoriesUnlockedController& _storiesUnlocked = Inject();
    // Declared before _collections but started after it, since it notes which collections are open
    // already. Sorting the calls to match this list would break that.
    CollectionsUnlockedController& _collectionsUnlocked = Inject();
    SoundResetController& _soundReset = Inject();
    CollectionsController& _collections = Inject();
    CoinsConfigFlagChecker& _coinsConfigFlag = Inject();
    EnergyController& _energy = Inject();
    RemoteRewardsController& _remoteRewards = Inject();
    // The one service here that is initialised after the game has been told to enter the session
    // start.
    ExitViewMediator& _exitView = Inject();
};

}  // namespace Code
