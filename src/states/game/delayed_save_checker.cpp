/*
 * Each tick looks at two flags on the cloud sync and, once play is quiet, commits the model that
 * is waiting, saves it and enters the session start again.
 */
#include "states/game/delayed_save_checker.h"

#include "foundation/input/meta_game_input_blocker.h"
#include "meta/meta_state_machine.h"
#include "playerdata/cloud/cloud_sync.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "states/game/game_state_machine.h"
#include "states/game/session_start_state.h"
#include "states/level/merge_state_machine.h"
#include "ui/popups/popup_shower.h"

namespace Code {

class GalleryState;
class GameplayState;
class MainGameState;

REGISTER_SERVICE(DelayedSaveChecker);

void DelayedSaveChecker::Tick() {
    CloudSync& cloud = _playerData.Cloud();
    if (!cloud.DelayedSaveNeedSwitchToReward && !cloud.DelayedSaveNeedSwitchToRemote) return;
    if (!IsQuietMoment()) return;

    // With both flags set, this tick commits the reward's model and leaves the remote one.
    if (cloud.DelayedSaveNeedSwitchToReward) {
        cloud.CommitPlayerModelReward();
    } else {
        cloud.CommitDelayedRemoteModel();
    }
    _playerData.Save(true);
    _gameStateMachine.Enter<SessionStartState>(true);
}

// An arrow level is judged by its own state machine; every other game state falls to the menu's,
// where an open popup also holds the switch back.
bool DelayedSaveChecker::IsQuietMoment() const {
    if (_tutorials.HasActiveSteps() || MetaGameInputBlocker::IsInputBlocked()) return false;
    if (_gameStateMachine.IsIn<MainGameState>()) return _levelMachine.IsIn<GameplayState>();
    return _menu.IsIn<GalleryState>() && !_popups.ShowingPopups;
}

}  // namespace Code
