#pragma once

#include "ui/kit/theme.h"

namespace Code {

/// Where the rows above the board lie: the distance of each one's middle from the top of the safe area.
namespace HudMetrics {
inline constexpr float TopRow = 150;
/// The height of the top row's counters.
inline constexpr float TopRowHeight = 100;
inline constexpr float ComboRow = 322;
inline constexpr float StoryRow = 450;
inline constexpr float ButtonSize = 124;
inline constexpr float ButtonTop = TopRow - ButtonSize / 2;
/// The coins counter of the top row, from the middle of the screen; the lose window covers it with its own.
inline constexpr float CoinsX = 218;
inline constexpr float CoinsWidth = 320;
/// Where a level without the settings button puts the coins instead: in its place, at the right edge of the content.
inline constexpr float CoinsXWithoutSettings = Theme::ContentWidth / 2 - CoinsWidth / 2;
/// The hearts of the top row, in the middle of the room that the exit button and the coins leave, with a gap on
/// either side, so that a full row of lives, shielded, touches neither of them.
inline constexpr float LivesWidth = 400;
inline constexpr float LivesXBeside(float coinsX) {
    return (-Theme::ContentWidth / 2 + ButtonSize + coinsX - CoinsWidth / 2) / 2;
}
/// The row of boosters, from the bottom of the safe area, above the banner's strip.
inline constexpr float BoosterRowBottom = 70;
inline constexpr float BoosterRowHeight = 240;
/// How far the ground under the bars reaches: past the combo bar at the top, past the boosters at the bottom.
inline constexpr float TopGround = ComboRow + 80;
/// Past the top row alone, in a level without the combo bar.
inline constexpr float TopRowGround = TopRow + 80;
/// Past the story's marks too, in a story's levels.
inline constexpr float StoryGround = StoryRow + 80;
inline constexpr float BottomGround = BoosterRowBottom + BoosterRowHeight + 20;
/// The soft edge where the board comes out from under a ground, and the room that a board shown whole keeps from it.
inline constexpr float GroundEdge = 56;
/// The fade at each side of the window, under which a board wider than the view goes on, and the room that a board
/// shown whole keeps from the window's sides.
inline constexpr float SideEdge = Theme::Margin;
}  // namespace HudMetrics

}  // namespace Code
