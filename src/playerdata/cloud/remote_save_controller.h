#pragma once

#include "foundation/prelude.h"

namespace Code {

struct GetSaveResult {
    /// The read reached the platform and succeeded.
    bool Valid = false;
    /// Empty when the platform holds no save.
    std::string Data;
};

/// The player's saved game at the platform's game services. One request of each kind is in flight at a time: asking
/// again gives the pending promise. None of them rejects.
namespace RemoteSaveController {

bool IsLoggedIn();
/// Resolves whatever the outcome; ask `IsLoggedIn` afterwards.
Promise<> Login();
Promise<GetSaveResult> GetRemoteSave();
/// A text given while an upload is running is not sent; the next upload carries the newest record.
Promise<bool> SendRemoteSave(std::string_view json);
void IncrementAchievement(std::string_view id, int amount);

}  // namespace RemoteSaveController
}  // namespace Code
