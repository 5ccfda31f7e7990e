#include "playerdata/cloud/delayed_save_checker.h"

#include "playerdata/cloud/cloud_sync.h"
#include "playerdata/player_data_controller.h"
#include "states/game/game_state_machine.h"
#include "states/game/session_start_state.h"

namespace Code {

class MetaGameState;

REGISTER_SERVICE(DelayedSaveChecker);

void DelayedSaveChecker::Tick() {
    CloudSync& cloud = _playerData.Cloud();
    if (!cloud.DelayedSaveNeedSwitchToReward && !cloud.DelayedSaveNeedSwitchToRemote) return;
    if (!IsQuietMoment()) return;

    if (cloud.DelayedSaveNeedSwitchToReward) {
        cloud.CommitPlayerModelReward();
    } else {
        cloud.CommitDelayedRemoteModel();
    }
    _playerData.Save(true);
    _gameStateMachine.Enter<SessionStartState>(true);
}

bool DelayedSaveChecker::IsQuietMoment() const {
    // UNFINISHED: false while TutorialController::HasActiveSteps() or MetaGameInputBlocker::IsInputBlocked(). In the
    // menu, MetaStateMachine must be in GalleryState with no PopupShower::ShowingPopups. A level is quiet too: the
    // game in MainGameState and MergeStateMachine in GameplayState.
    return _gameStateMachine.IsIn<MetaGameState>();
}

}  // namespace Code
