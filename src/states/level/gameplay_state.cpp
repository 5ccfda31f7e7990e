/*
 * Runs the state in which the board takes touches. Entering it connects the bars, the settings
 * button, the boosters and the back key to handlers, and leaving it disconnects them. The button
 * handlers hang on _visit, while the input flag and the boosters' subscription are switched by
 * hand in Enter and Exit, so a change to one needs its counterpart in the other. The exit button
 * and the back key both end in OnExitClick, which asks through LavaExitLevelState or goes straight
 * to ProcessExit. The answer comes back through the Enter that takes a payload.
 */
#include "states/level/gameplay_state.h"

#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/ecs_utils.h"
#include "events/lava/lava_event_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/data_utils.h"
#include "levels/level_utils_provider.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "states/level/bank_state.h"
#include "states/level/boosters/boosters_controller.h"
#include "states/level/lava_exit_level_state.h"
#include "states/level/level_start_controller.h"
#include "states/level/quick_solve_controller.h"
#include "states/level/settings_state.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/settings/exit_view_mediator.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/in_game_overlay_top_panel_view.h"

namespace Code {

REGISTER_SERVICE(GameplayState);

void GameplayState::Enter() {
    _visit.Renew();
    _bars = _scene.TryGetObject<GameplayBarsView>();
    _bars->CoinsBarView->OnClick.Connect(_visit, [this] { OpenBank(); });
    _bars->OnExitClick.Connect(_visit, [this] { OnExitClick(); });
    _scene.TryGetObject<InGameOverlayTopPanelView>()->OnSettingsClick.Connect(_visit, [this] { OpenSettings(); });
    _boosters.Subscribe();
    _backKey.OnBack.Connect(_visit, [this] { OnBack(); });

    // Play going on after a loss means it was bought back.
    _lava.ForgetLevelLost();
    _input.isInputAvailable(true);
    OnEnter.Raise();
}

// A forced exit skips the plain Enter: nothing is connected, touches stay off and OnEnter is not
// raised.
void GameplayState::Enter(GameplayStatePayload payload) {
    if (payload.ForceExit) return ProcessExit();
    Enter();
}

void GameplayState::Update() {
    _quickSolve.Tick();
    // Asked anew on every update, since a booster or a magnet can start or finish its work without
    // telling this state.
    if (_bars) _bars->SetExitWaits(!ExitAnswers());
}

void GameplayState::Exit() {
    _visit.End();
    // The bars are null here after a forced exit, which never looked them up.
    if (_bars) std::exchange(_bars, nullptr)->SetExitWaits(false);
    _input.isInputAvailable(false);
    _boosters.Unsubscribe();
    OnExit.Raise();
}

void GameplayState::ProcessExit() {
    // The progress is stored before the level start controller takes over, and only if the level
    // has both a type and progress. The controller is called in either case.
    if (_level.hasLevelType() && _level.hasLevelProgress()) {
        _levels.SetLevelProgress(DataUtils::RunningLevel(_level), _level.LevelProgress());
    }
    _levelStart.ProcessExit();
}

// A bomb blocks the buttons while it goes off, from the opening of its cell to the last blast. A bomb cell that only
// lies on the board waits there for as long as the player leaves it, and must not keep them in the level.
bool GameplayState::BlockedByBoosters() const {
    const auto bombAtWork = InputMatcher::AnyOf(InputMatcher::ProcessExplosionFromBomb, InputMatcher::BombTarget,
                                                InputMatcher::BombZoomRequest, InputMatcher::ProcessBombBooster);
    return _boosters.IsBoosterUseBlockedByOtherBooster() || _level.GetGroup(LevelMatcher::BombExplode).Count() > 0 ||
           _input.GetGroup(bombAtWork).Count() > 0;
}

bool GameplayState::AsksBeforeLeaving() const {
    return _lava.IsActive() && !_levels.IsLevelCompleted(DataUtils::RunningLevel(_level));
}

void GameplayState::OpenBank() {
    if (!BlockedByBoosters()) _machine.Enter<BankState>(BankEnterType::Game);
}

void GameplayState::OpenSettings() {
    if (!BlockedByBoosters()) _machine.Enter<SettingsState>();
}

bool GameplayState::BackKeyLeaves() const {
    // A tutorial level that was won before holds the back key only while tutorial steps are
    // active.
    const bool isGuided = _levels.LevelIsTutorialAndNotCompleted(_level.LevelId()) || _tutorial.HasActiveSteps();
    return !isGuided && !ExitViewMediator::IsPopupActive();
}

void GameplayState::OnBack() {
    if (BackKeyLeaves()) OnExitClick();
}

bool GameplayState::ExitAnswers() const {
    return !BlockedByBoosters() && EcsUtils::ActiveMagnetGroup(_cells).Count() == 0;
}

void GameplayState::OnExitClick() {
    if (!ExitAnswers()) return;
    if (AsksBeforeLeaving()) {
        _machine.Enter<LavaExitLevelState>();
    } else {
        ProcessExit();
    }
}

}  // namespace Code
