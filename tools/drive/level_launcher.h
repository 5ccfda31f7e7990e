#pragma once

#include "drive/driver.h"
#include "foundation/prelude.h"

namespace Code {
struct LevelStartData;
}

namespace Drive {

/// Gives the loaded record all that playing through every tutorial would.
void CompleteTutorials();
/// For tests and benchmarks of the board, which skip the way to a level. No command does this.
/// Takes a new player through loading and consent, with every tutorial counted as done.
void FinishLoading(Driver& driver);
/// The same, but as a player who is past the tutorials, so that the game opens on a gallery with no popup.
void OpenGallery(Driver& driver);
/// Enters the level, and waits until it takes touches.
void LaunchLevel(Driver& driver, const Engine::Ref<Code::LevelStartData>& start);

}  // namespace Drive
