#pragma once

#include "engine/entities/group.h"
#include "foundation/prelude.h"

namespace Code {

class InputContext;
class LevelContext;
class LevelImageContext;
class LevelImageEntity;

namespace EcsUtils {

// The arrows that a running magnet is still pulling.
Group<LevelImageEntity>& ActiveMagnetGroup(LevelImageContext& cells);

// Whether the level is still open, and nothing is going on that its finish must wait for: an area that opens moves
// the camera, and would take it from the win's picture.
bool CanStartLevelFinish(const LevelContext& level, const InputContext& input, LevelImageContext& cells);

}  // namespace EcsUtils
}  // namespace Code
