#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The moments at which popups and offers are asked for.
NAMED_ENUM(WindowShowPosition, SessionStart, LevelStart, WinScreenBeforeAnimations, WinScreenAfterAnimations,
           AfterWinScreen, BoxOpen, CollectionsEntered, BadgesEntered, GalleryEntered, SettingsClosedInGallery,
           GameplayStart, EventEntered);

namespace WindowShowPositionNames {
/// Analytics names. `AfterWinScreen` has none.
extern const Dictionary<WindowShowPosition, std::string> Names;
}  // namespace WindowShowPositionNames

/// Where a popup may show, and how long it then stays away.
struct PriorityPopupData {
    Code::WindowShowPosition WindowShowPosition{};
    int Cooldown = 0;

    RECORD(WindowShowPosition, Cooldown);
};

}  // namespace Code
