/*
 * Gathers save requests that come close together into one save and upload. `SetNeedSave` restarts
 * a shared timer, `Tick` runs it out, and `ForceSaveAndSendRemoteSave` saves before it uploads,
 * because the uploads read the serializer's last output.
 */
#include "playerdata/cloud/remote_saver.h"

#include "engine/core/time.h"
#include "playerdata/cloud/cloud_sync.h"
#include "playerdata/player_data_controller.h"
#include "playerdata/saves/player_model_serializer.h"
#include "sdks/services/firebase_initializer.h"

namespace Code {
namespace {

constexpr float RequestDelay = 2;

/// Empty while no save is asked for.
Static<std::optional<float>> SecondsSinceRequest;

}  // namespace

REGISTER_SERVICE(RemoteSaver);

void RemoteSaver::SetNeedSave() {
    *SecondsSinceRequest = 0;
}

void RemoteSaver::Tick() {
    std::optional<float>& waited = *SecondsSinceRequest;
    if (!waited) return;
    // The frame that reaches the delay just adds its time, and the next one saves: with frames of
    // 0.5 s, four bring the wait to 2 and the fifth saves.
    if (*waited < RequestDelay) {
        *waited += Time::DeltaTime();
    } else {
        // Cleared before the save, so that a request made during it starts a new wait and is not
        // wiped.
        waited.reset();
        ForceSaveAndSendRemoteSave();
    }
}

void RemoteSaver::ForceSaveAndSendRemoteSave() {
    _playerData.Save(true);
    // Not awaited, so the cloud upload below does not wait for the backups to finish.
    UploadBackups();
    _playerData.Cloud().SendRemoteSaveJson(PlayerModelSerializer::LastJsonOutput());
}

Promise<> RemoteSaver::UploadBackups() {
    co_await _backups.WriteRemoteSave(PlayerModelSerializer::LastJsonOutput(), false);
    co_await _backups.WriteRemoteSave(PlayerModelSerializer::LastCorruptedSave(), true);
}

}  // namespace Code
