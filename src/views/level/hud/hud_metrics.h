#pragma once

#include "ui/kit/theme.h"

namespace Code {

/// Where the rows above the board lie: the distance of each one's middle from the top of the safe area.
namespace HudMetrics {
inline constexpr float TopRow = 150;
inline constexpr float ComboRow = 322;
inline constexpr float StoryRow = 450;
inline constexpr float ButtonSize = 124;
inline constexpr float ButtonTop = TopRow - ButtonSize / 2;
/// The coins counter of the top row, from the middle of the screen; the lose window covers it with its own.
inline constexpr float CoinsX = 218;
inline constexpr float CoinsWidth = 320;
}  // namespace HudMetrics

}  // namespace Code
