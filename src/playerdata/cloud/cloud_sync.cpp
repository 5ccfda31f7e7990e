/*
 * Brings remote saves into the live player model and uploads the live one. Fetch and Refetch leave
 * a result in _delayedModel, which Update hands to Reconcile; that either parks the cloud model
 * for a later commit or goes on to upload. Uploads are held back until the remote save is verified
 * and no switch is pending, so that progress stored remotely is not overwritten unseen.
 */
#include "playerdata/cloud/cloud_sync.h"

#include "foundation/network/connection_check_util.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "playerdata/saves/player_model_serializer.h"
#include "playerdata/saves/serialization_utils.h"
#include "sdks/analytics/economy_events.h"
#include "sdks/analytics/shell_events.h"

namespace Code {

Promise<> CloudSync::Fetch() {
    ShellEvents::SendTechnical("Loading remote save begin");
    co_await ConnectionCheckUtil::Check(ConnectionCheckPlace::RemoteSave);
    _delayedModel = co_await RemoteSaveController::GetRemoteSave();
    ShellEvents::SendTechnical("Loading remote save end");
}

Promise<> CloudSync::Refetch() {
    if (_refetchingRemoteSave || _pendingRemoteModel) co_return;
    _refetchingRemoteSave = true;
    // Stops uploads until the newly fetched save has been compared.
    _remoteSaveVerified = false;
    _delayedModel = co_await RemoteSaveController::GetRemoteSave();
    _refetchingRemoteSave = false;
}

void CloudSync::OfferRewardModel(Ref<PlayerModel> model) {
    if (model) _pendingRewardModel = std::move(model);
}

void CloudSync::Update() {
    // A reward goes first; a fetched result stays in _delayedModel until the reward is committed.
    if (_pendingRewardModel) {
        DelayedSaveNeedSwitchToReward = true;
    } else if (const std::optional<GetSaveResult> result = std::exchange(_delayedModel, std::nullopt)) {
        if (result->Valid) Reconcile(result->Data);
    }
}

Promise<> CloudSync::Reconcile(std::string cloudJson) {
    Ref<PlayerModel> cloud;
    if (!cloudJson.empty()) cloud = co_await PlayerModelSerializer::ParseJsonThreaded(cloudJson, "remote");

    // With 12 levels completed locally, a cloud save with 12 is skipped and one with 13 is parked.
    if (cloud && cloud->TotalCompleteCount > _playerData.Model().TotalCompleteCount) {
        _pendingRemoteModel = cloud;
        DelayedSaveNeedSwitchToRemote = true;
        co_return;
    }
    if (cloud) ShellEvents::SendTechnical("Remote save skipped: local has more or equal completed levels");
    // A refetch may have begun or delivered during the parse, and then verification is left to its
    // newer result.
    if (!_refetchingRemoteSave && !_delayedModel) _remoteSaveVerified = true;
    UploadLiveModel();
}

void CloudSync::SendRemoteSaveJson(std::string_view json) {
    const bool isSwitching = DelayedSaveNeedSwitchToRemote || DelayedSaveNeedSwitchToReward;
    if (_remoteSaveVerified && !isSwitching && !json.empty()) RemoteSaveController::SendRemoteSave(json);
}

void CloudSync::UploadLiveModel() {
    if (_playerData.IsSavingEnabled()) SendRemoteSaveJson(SerializationUtils::Serialize(_playerData.Model()));
}

void CloudSync::CommitDelayedRemoteModel() {
    DelayedSaveNeedSwitchToRemote = false;
    if (!_pendingRemoteModel) return;
    Commit(std::exchange(_pendingRemoteModel, nullptr));
    _remoteSaveVerified = true;
}

void CloudSync::CommitPlayerModelReward() {
    DelayedSaveNeedSwitchToRemote = false;
    // Both flags are cleared before the upload below, which SendRemoteSaveJson would refuse while
    // either is set.
    DelayedSaveNeedSwitchToReward = false;
    if (!_pendingRewardModel) return;
    Commit(std::exchange(_pendingRewardModel, nullptr));
    UploadLiveModel();
}

void CloudSync::Commit(Ref<PlayerModel> model) {
    // Read before SetModel replaces the model it comes from.
    const int completedBefore = _playerData.Model().TotalCompleteCount;
    _playerData.SetModel(model);
    EconomyEvents::SendUserDataRestored(completedBefore, model->TotalCompleteCount);
}

}  // namespace Code
