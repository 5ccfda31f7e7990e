#pragma once

#include "engine/entities/group.h"
#include "foundation/prelude.h"
#include "levels/data/arrow_direction.h"

namespace Code {

class LevelContext;
class LevelImageContext;
class LevelImageEntity;

constexpr bool IsHorizontal(ArrowDirection direction) {
    return direction == ArrowDirection::Left || direction == ArrowDirection::Right;
}

/// Cells that leave the board together, and so never stand in each other's way.
struct ArrowGroup {
    List<int> Ids;
    HashSet<Vector2Int> Positions;

    void Add(const LevelImageEntity& cell);
    void Clear();
};

struct PathTest {
    bool Blocked = false;
    /// The row or column of the nearest obstacle, along the first cell's direction.
    int Wall = 0;
};

namespace PositionExtensions {

/// One step across the grid; none for a cell without a direction.
Vector2Int GetArrowDelta(ArrowDirection direction);

/// The rule of the game: whether a locked arrow stands between any cell of the group and the edge of the board.
PathTest HasArrowInPath(const LevelContext& level, const LevelImageContext& cells, const ArrowGroup& group);

}  // namespace PositionExtensions

namespace EcsExtensions {

/// Refills the group with the cells linked to this one, or with this one alone.
void FillLinkedArrowsList(int entityId, ArrowGroup& group, const LevelContext& level, const LevelImageContext& cells);

/// Appends the locked cells in front of an arrow, or behind it, up to the first that points another way. The run in
/// front also stops before a part of something larger, which cannot leave by itself.
void FillSameDirectionArrowsList(const LevelImageEntity& arrow, ArrowGroup& group, const LevelContext& level,
                                 const LevelImageContext& cells, bool forward);

/// Whether the arrow, with all that is linked to it, has a free path.
bool CanArrowMove(const LevelImageEntity& arrow, const LevelContext& level, const LevelImageContext& cells);

/// Whether the cell holds an arrow that a tap on it sends off the board now: it has a way of its own, the player can
/// reach it, and nothing blocks its path. A plain tile, or a bomb or a clock on one, opens at a tap too, but holds no
/// arrow; nor does a cell of a long arrow's body, nor an end of one without a way out, which take no tap at all.
bool IsFreeArrow(const LevelImageEntity& cell, const LevelContext& level, const LevelImageContext& cells);

/// Where the arrows lie that can fly off the board now.
List<Vector2Int> FreeArrowCells(const LevelContext& level, LevelImageContext& cells);

/// Refills the list with the candidates that can move. It stops at the first one that has no view yet.
void FillHintedArrowsList(List<Handle<LevelImageEntity>>& hintArrows, const Group<LevelImageEntity>& candidates,
                          const LevelContext& level, const LevelImageContext& cells);

}  // namespace EcsExtensions
}  // namespace Code
