#pragma once

#include "ecs/components/magnet_side.h"
#include "foundation/prelude.h"
#include "levels/data/arrow_direction.h"

namespace Code {

class BoardServices;
class LevelImageEntity;

// What a magnet's pull takes off the board.
namespace EcsExtensions {

/// The direction of the arrows that the magnet pulls to that side.
ArrowDirection PulledDirection(MagnetSide side);
/// Whether a pull that way picks the arrow of that cell, where it meets it.
bool IsPulled(Handle<LevelImageEntity> cell, ArrowDirection direction);
/// The cells of the arrows still to play once a pull to that side has run its course: those it picks fly off, with
/// every arrow of another direction that one of them passes over on its way out, bar golden ones. A pull under way
/// counts as well, its picked arrows yet to leave.
List<Vector2Int> ArrowsLeftByPull(const BoardServices& board, MagnetSide side);

}  // namespace EcsExtensions
}  // namespace Code
