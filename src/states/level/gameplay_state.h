#pragma once

#include "states/level/merge_state_machine.h"

namespace Code {

class BoostersController;
class ExitViewMediator;
class GameplayBarsView;
class InGameOverlayTopPanelView;
class InputContext;
class LavaEventController;
class LevelContext;
class LevelImageContext;
class LevelStartController;
class LevelUtilsProvider;
class QuickSolveController;
class SceneObjectContainer;
class TutorialController;

struct GameplayStatePayload {
    /// Leaves the level instead of resuming play.
    bool ForceExit = false;
};

/// The level is being played. The board takes touches, and the level's buttons work, only in this state; the way
/// out alone also answers while the level opens.
class GameplayState : public Service,
                      public IMergeState,
                      public IState,
                      public IPayloadedState<GameplayStatePayload>,
                      public IUpdatable {
public:
    Event<> OnEnter;
    Event<> OnExit;

    void Enter() override;
    void Enter(GameplayStatePayload payload) override;
    void Update() override;
    void Exit() override;

    /// Keeps the level's progress and returns to the menu.
    void ProcessExit();
    bool BlockedByBoosters() const;
    /// The way out asks first, as a running lava race does for a level not yet won.
    bool AsksBeforeLeaving() const;
    /// The exit button: leaves, or asks first, unless a booster or a magnet is at work.
    void OnExitClick();
    /// Whether the exit button would leave, or ask, now.
    bool ExitAnswers() const;
    /// Whether the back key is the way out now: not in a lesson, nor under a popup.
    bool BackKeyLeaves() const;

private:
    void OpenBank();
    void OpenSettings();
    void OnBack();

    InputContext& _input = Inject();
    LevelContext& _level = Inject();
    LevelImageContext& _cells = Inject();
    SceneObjectContainer& _scene = Inject();
    MergeStateMachine& _machine = Inject();
    QuickSolveController& _quickSolve = Inject();
    BoostersController& _boosters = Inject();
    LevelStartController& _levelStart = Inject();
    LevelUtilsProvider& _levels = Inject();
    ExitViewMediator& _backKey = Inject();
    LavaEventController& _lava = Inject();
    TutorialController& _tutorial = Inject();

    /// Owns the handlers of one visit.
    Lifetime _visit;
    /// The bars of the level in play, as found on entering it.
    Handle<GameplayBarsView> _bars;
};

}  // namespace Code
