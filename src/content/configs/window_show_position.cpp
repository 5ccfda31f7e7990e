/*
 * Defines the table that turns popup moments into their analytics names.
 */
#include "content/configs/window_show_position.h"

namespace Code {

// Not every moment has a row, so a lookup must allow for a missing key. A new enum value stays
// nameless until it gets a row here. The table is filled during static initialization, so
// initializers of globals in other source files can't count on it being ready.
const Dictionary<WindowShowPosition, std::string> WindowShowPositionNames::Names{
    {WindowShowPosition::SessionStart, "session_start"},
    {WindowShowPosition::LevelStart, "level_start"},
    {WindowShowPosition::WinScreenBeforeAnimations, "win_screen_before_animations"},
    {WindowShowPosition::WinScreenAfterAnimations, "win_screen_after_animations"},
    {WindowShowPosition::BoxOpen, "box_open"},
    {WindowShowPosition::CollectionsEntered, "collections_entered"},
    {WindowShowPosition::BadgesEntered, "badges_entered"},
    {WindowShowPosition::GalleryEntered, "gallery_entered"},
    {WindowShowPosition::SettingsClosedInGallery, "settings_closed_in_gallery"},
    {WindowShowPosition::GameplayStart, "gameplay_start"},
    {WindowShowPosition::EventEntered, "event_entered"},
};

}  // namespace Code
