#pragma once

#include "foundation/prelude.h"
#include "playerdata/cloud/remote_save_controller.h"

namespace Code {

class PlayerDataController;
struct PlayerModel;

/// The cloud side of the player's data. The cloud copy wins only with more completed levels, and nothing is uploaded
/// until it is known not to. A winning copy, like a record granted as a reward, waits here for `DelayedSaveChecker`.
class CloudSync : public Object {
public:
    explicit CloudSync(PlayerDataController& playerData) : _playerData(playerData) {}

    Promise<> Fetch();
    Promise<> Refetch();
    /// Null is dropped.
    void OfferRewardModel(Ref<PlayerModel> model);
    /// Deals with whatever has arrived. Called in frames with no save pending.
    void Update();

    void SendRemoteSaveJson(std::string_view json);
    void CommitDelayedRemoteModel();
    void CommitPlayerModelReward();

    bool DelayedSaveNeedSwitchToRemote = false;
    bool DelayedSaveNeedSwitchToReward = false;

private:
    Promise<> Reconcile(std::string cloudJson);
    void Commit(Ref<PlayerModel> model);
    void UploadLiveModel();

    PlayerDataController& _playerData;
    std::optional<GetSaveResult> _delayedModel;  // read, and not yet dealt with
    Ref<PlayerModel> _pendingRemoteModel;
    Ref<PlayerModel> _pendingRewardModel;
    bool _remoteSaveVerified = false;
    bool _refetchingRemoteSave = false;
};

}  // namespace Code
