#pragma once

#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Code {

class LevelBgImage;
class LevelContext;
class LevelImageContext;
struct NewStartConfig;
struct WinScreenAnimationConfig;

/// The waves that run over a finished board. Each starts one, and returns the seconds to wait for it.
namespace LevelEndAnimUtils {

Vector2Int GetLastColoredPosition(const LevelContext& level);

/// Uncovers the whole picture, spreading from `origin`.
float AnimatePointsAndGetDuration(Vector2Int origin, const LevelContext& level, const LevelImageContext& cells,
                                  const WinScreenAnimationConfig& config);
/// Uncovers the board of a story's stage, from the cell opened last.
float SimpleAnimatePointsAndGetDuration(const LevelContext& level, const LevelImageContext& cells);
/// For a level without a picture: its dots bounce, from the middle outwards.
float AnimateFastAndGetDuration(LevelImageContext& cells, const NewStartConfig& config);

/// Where the picture appears on the screen, in the space of a node of some canvas.
Rect PictureRectIn(const Node& node, const LevelBgImage& picture);

}  // namespace LevelEndAnimUtils
}  // namespace Code
