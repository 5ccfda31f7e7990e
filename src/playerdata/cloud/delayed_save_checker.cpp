#include "playerdata/cloud/delayed_save_checker.h"

#include "playerdata/cloud/cloud_sync.h"
#include "playerdata/player_data_controller.h"
#include "states/game/game_state_machine.h"
#include "states/game/session_start_state.h"

namespace Code {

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
    // UNFINISHED: the gallery without popups or a level in play, with no tutorial step and no transition block.
    return _gameStateMachine.ActiveStateType() == nullptr;
}

}  // namespace Code
