/*
 * Puts the question whether to leave the level on screen and turns the answer into a return to
 * GameplayState. Enter starts Ask, which loads and spawns the view and connects the answers, and
 * Close hides it and passes the choice on as ForceExit. _visit spans the whole state, while
 * _question spans only the time in which an answer counts.
 */
#include "states/level/lava_exit_level_state.h"

#include "content/assets/asset_provider.h"
#include "content/data/lava_event_preset.h"
#include "events/lava/lava_event_controller.h"
#include "events/lava/lava_event_progress.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "states/level/gameplay_state.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"
#include "views/events/lava/lava_exit_level_view.h"

namespace Code {

REGISTER_SERVICE(LavaExitLevelState);

void LavaExitLevelState::Enter() {
    _visit.Renew();
    Ask();
}

void LavaExitLevelState::Exit() {
    _visit.End();
    _question.End();
    ObjectPool::Recycle(std::exchange(_view, nullptr));
}

Promise<> LavaExitLevelState::Ask() {
    const auto viewTemplate = co_await _assets.LoadTemplate<LavaExitLevelView>().While(_visit);
    _view = ObjectPool::CreatePoolAndSpawn(viewTemplate, _scene.TryGetObject<SpawnOverlaysContainer>()->RectTransform);

    _question.Renew();
    _view->OnContinueClick.Connect(_question, [this] { Close(false); });
    _view->OnExitClick.Connect(_question, [this] { Close(true); });
    // The back key counts as staying, except under a popup.
    _backKey.OnBack.Connect(_question, [this] {
        if (!ExitViewMediator::IsPopupActive()) Close(false);
    });

    _view->SetProgressText(_lava.EventProgress()->LevelsCompleted, _lava.Preset()->LevelsToComplete());
    _view->Enable();
    _view->ShowView();
}

Promise<> LavaExitLevelState::Close(bool leaveLevel) {
    // Dropped before the hiding begins, so that a second tap during the animation cannot start
    // another Close.
    _question.End();
    co_await _view->HideView().While(_visit);
    // The race is failed before the level is left. With ForceExit the next state goes directly to
    // ProcessExit, so the question is not asked twice.
    if (leaveLevel) _lava.SetFail();
    _machine.Enter<GameplayState>(GameplayStatePayload{.ForceExit = leaveLevel});
}

}  // namespace Code
