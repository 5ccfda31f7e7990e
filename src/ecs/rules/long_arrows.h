#pragma once

#include "ecs/rules/arrow_moves.h"
#include "foundation/prelude.h"

namespace Code {

class LevelContext;
class LevelImageContext;

// Arrows of several cells. A long one bends, and burns away behind the end that flies; a straight one leaves through
// either end like a train. Each move needs the level to have the skin of its kind.
namespace EcsExtensions {

/// Refills the list with the cell, and then its neighbours towards the head and towards the tail in turn.
void FillLongArrowList(Handle<LevelImageEntity> arrow, List<Handle<LevelImageEntity>>& list,
                       const LevelImageContext& cells);
/// From the given end to the other.
List<Handle<LevelImageEntity>> GetStraightArrowEntities(const LevelImageEntity& start, const LevelImageContext& cells);
/// The ends of a straight arrow that lead somewhere, the one nearer to the cell first, and the tail in a tie: a tap
/// anywhere on the arrow tries them in this order.
List<Handle<LevelImageEntity>> GetStraightArrowEnds(const LevelImageEntity& cell, const LevelImageContext& cells);
/// The end through which a tap on the cell takes the straight arrow off the board; none when both are blocked.
Handle<LevelImageEntity> FindFreeStraightArrowEnd(const LevelImageEntity& cell, const LevelContext& level,
                                                  const LevelImageContext& cells);

/// Input is off until the end has torn itself loose.
void StartLongArrowMoveSuccess(BoardServices& board, int entityId, const MoveOptions& options = {});
void StartStraightArrowMoveSuccess(BoardServices& board, int entityId, bool useEvent);
/// Bounces the whole train off the row or column `wallPos`. One that `isFree`, a mistake costing nothing, shows no red.
void StartStraightArrowMoveFail(BoardServices& board, int wallPos, int entityId, LevelArrowColorState endColorState,
                                bool isFree = false);

}  // namespace EcsExtensions
}  // namespace Code
