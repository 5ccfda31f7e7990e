#pragma once

#include "states/level/lose/game_lost_state_machine.h"

namespace Code {

class AnalyticsFacade;
class AssetProvider;
class EnergyController;
class EventsObserver;
class GameLostScreen;
class GameStateMachine;
class GameVariables;
class InterstitialAdsController;
class LavaEventController;
class LevelContext;
class LevelStartController;
class LevelUtilsProvider;
class MainGameState;
class NoHeartsRestartView;
class PlayerDataController;
class PremiumLevelsHelper;

struct RestartOrExitPayload {
    Handle<GameLostView> Parent;
};

/// Asks before the attempt is given up, and then starts the level again or, where that has a price of its own, leaves.
class RestartOrExitState : public Service, public IGameLostState, public IPayloadedState<RestartOrExitPayload> {
public:
    void Enter(RestartOrExitPayload payload) override;
    void Exit() override;

    /// A premium level not yet won and a level paid with a journey's energy are not started again on the spot:
    /// giving up on them goes back to the menu.
    bool IsPremiumRestart() const;
    bool GoesHome() const;
    bool IsOfGoneEvent() const;

private:
    Promise<> ShowPanel(Handle<GameLostView> parent);
    List<std::string> AdditionalDescriptions() const;
    bool CostsEnergy() const;

    void OnBack();
    Promise<> OnRestart();
    void RewindStory();
    void ReturnToMenu();
    /// Reports the lost attempt as ended.
    void ReportLoss();
    Promise<> PlayAgain();

    PlayerDataController& _playerData = Inject();
    AssetProvider& _assets = Inject();
    LevelContext& _level = Inject();
    GameVariables& _variables = Inject();
    GameStateMachine& _game = Inject();
    MainGameState& _mainGame = Inject();
    GameLostStateMachine& _machine = Inject();
    GameLostScreen& _screen = Inject();
    LevelUtilsProvider& _levels = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    LevelStartController& _levelStart = Inject();
    EnergyController& _energy = Inject();
    EventsObserver& _events = Inject();
    LavaEventController& _lava = Inject();
    InterstitialAdsController& _interstitials = Inject();
    AnalyticsFacade& _analytics = Inject();

    /// An unfinished premium level, which would have to be unlocked again.
    bool _isPremRestart = false;
    /// The level runs on a travel event's energy.
    bool _isEnergyRestart = false;
    Handle<NoHeartsRestartView> _restartView;
    /// The lines under the question as they stand.
    List<std::string> _descriptions;
    Lifetime _visit;
};

}  // namespace Code
