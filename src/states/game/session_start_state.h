/*
 * Declares the state that leads into the menu. Both ways of entering it start one coroutine, which
 * outlives the call to Enter and itself moves the state machine on. After a remote save it first
 * downloads bundles and sets the controllers up again, so that the popups and the first screen
 * follow the new record. If the popup step ends in anything but Continue, the coroutine stops and
 * does not enter the menu.
 */
#pragma once

#include "states/game/game_state_machine.h"

namespace Code {

class AchievementsController;
class BoostersController;
class CalendarLevelsProvider;
class CoinsController;
class ContinueLevelController;
class EnergyController;
class EventsObserver;
class LavaEventController;
class PlayerDataController;
class PopupShower;
class PremiumLevelsHelper;
class RemoteSaveBundlesDownloader;
class SecretLevelsListener;
class SkinsController;
class TicketsController;
enum class MetaStateType;

/// Opens a play session: shows the popups that are due, then picks the first screen. It is entered again when a cloud
/// or reward record has replaced the live one.
class SessionStartState : public Service, public IGameState, public IState, public IPayloadedState<bool> {
public:
    void Enter() override { Enter(false); }
    void Enter(bool restartAfterRemoteSave) override;
    void Exit() override {}

private:
    // Enter does not wait for this promise.
    Promise<> StartSession(bool restartAfterRemoteSave);
    void UpdateControllersAfterRemoteSave();
    void EnterGame();
    // An unfinished tutorial comes first, even when a level could be continued; GameLoad is what
    // remains when neither applies.
    MetaStateType FirstScreen() const;

    GameStateMachine& _stateMachine = Inject();
    PlayerDataController& _playerData = Inject();
    PopupShower& _popupShower = Inject();
    RemoteSaveBundlesDownloader& _bundlesDownloader = Inject();
    ContinueLevelController& _continueLevel = Inject();
    LavaEventController& _lavaEvent = Inject();
    SecretLevelsListener& _secretLevels = Inject();
    CoinsController& _coins = Inject();
    CalendarLevelsProvider& _calendarLevels = Inject();
    TicketsController& _tickets = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    BoostersController& _boosters = Inject();
    SkinsController& _skins = Inject();
    EventsObserver& _eventsObserver = Inject();
    EnergyController& _energy = Inject();
    AchievementsController& _achievements = Inject();
};

}  // namespace Code
