/*
 * Wraps the platform's sign-in, saved game and achievement calls. `Pending` keeps the latest
 * promise for signing in, reading and writing, and each of these looks there before it starts a
 * new request. Without a sign-in, reading and writing resolve at once with a failed result.
 */
#include "playerdata/cloud/remote_save_controller.h"

#include "foundation/network/connection_check_util.h"
#include "platform/game_services/game_services.h"

namespace Code::RemoteSaveController {
namespace {

namespace GameServices = Platform::GameServices;

struct Requests {
    Promise<> LogIn;
    Promise<GetSaveResult> GetSave;
    Promise<bool> SaveGame;
};

Static<Requests> Pending;

Promise<GetSaveResult> Download() {
    // No save gives `Valid` false and an empty text; a save that is itself empty gives `Valid`
    // true with the same text.
    const std::optional<std::string> saved = co_await GameServices::ReadSavedGame();
    co_return GetSaveResult{saved.has_value(), saved.value_or("")};
}

}  // namespace

bool IsLoggedIn() {
    return GameServices::IsSignedIn();
}

Promise<> Login() {
    if (Pending->LogIn.IsPending()) return Pending->LogIn;
    if (IsLoggedIn()) return Promise<>::Resolved();
    return Pending->LogIn = GameServices::SignIn();
}

Promise<GetSaveResult> GetRemoteSave() {
    // Tested before `Pending`, so a caller who was offline at the last check is not made to wait
    // for a running read. The default result has `Valid` false.
    if (!ConnectionCheckUtil::LastCheckHadInternet() || !IsLoggedIn()) {
        return Promise<GetSaveResult>::Resolved(GetSaveResult());
    }
    if (!Pending->GetSave.IsPending()) Pending->GetSave = Download();
    return Pending->GetSave;
}

Promise<bool> SendRemoteSave(std::string_view json) {
    // The promise is that of the running upload, so a true from it speaks for the earlier text and
    // not for this `json`.
    if (Pending->SaveGame.IsPending()) return Pending->SaveGame;
    if (!IsLoggedIn()) return Promise<bool>::Resolved(false);
    return Pending->SaveGame = GameServices::WriteSavedGame(std::string(json));
}

void IncrementAchievement(std::string_view id, int amount) {
    // Dropped and not queued while signed out.
    if (IsLoggedIn()) GameServices::IncrementAchievement(std::string(id), amount);
}

}  // namespace Code::RemoteSaveController
