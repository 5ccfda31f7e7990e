/*
 * Works out which arrow cells stay in play after a magnet's pull, without changing the board.
 * ArrowsLeftByPull turns the side into a direction, walks each row or column inwards from that
 * edge, and gathers the ids of leaving cells in one set: first the picked arrows, then those they
 * pass over. A last pass over the arrow cells returns the positions whose ids are not in that set.
 */
#include "ecs/rules/magnet_pull.h"

#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_breaking.h"
#include "ecs/rules/arrow_paths.h"
#include "ecs/rules/board_services.h"
#include "levels/data/level_data.h"
#include "levels/position_extensions.h"

namespace Code::EcsExtensions {

ArrowDirection PulledDirection(MagnetSide side) {
    switch (side) {
        case MagnetSide::Up: return ArrowDirection::Up;
        case MagnetSide::Down: return ArrowDirection::Down;
        case MagnetSide::Left: return ArrowDirection::Left;
        case MagnetSide::Right: return ArrowDirection::Right;
        // With None, ArrowsLeftByPull skips the walk, so nothing counts as leaving.
        default: return ArrowDirection::None;
    }
}

bool IsPulled(Handle<LevelImageEntity> cell, ArrowDirection direction) {
    if (!cell || !cell->hasArrowDirection() || cell->ArrowDirection() != direction) return false;
    return !cell->isUnlockedArrow() && !cell->isLongArrowLink() && !cell->isMagnetUnlockedArrow() &&
           !cell->hasBlockedByArea();
}

List<Vector2Int> ArrowsLeftByPull(const BoardServices& board, MagnetSide side) {
    const LevelData& data = *board.Level.LevelData();
    const ArrowDirection direction = PulledDirection(side);
    // Holds ids of cells, not arrows. The parts of a whole arrow go in together, so one that bends
    // into other lines leaves those as well.
    HashSet<int> leaving;
    if (direction != ArrowDirection::None) {
        const Vector2Int outwards = PositionExtensions::GetArrowDelta(direction);
        const bool alongRows = IsHorizontal(direction);
        // Rows count upwards and columns rightwards, so Up and Right start at the last index and
        // Down and Left at 0. With a Width of 5, a pull to the right starts at column 4 and walks
        // back to column 0.
        const int edge = side == MagnetSide::Up ? data.Height - 1 : side == MagnetSide::Right ? data.Width - 1 : 0;
        const int depths = alongRows ? data.Width : data.Height;
        for (int line = 0; line < (alongRows ? data.Height : data.Width); ++line) {
            const Vector2Int start = alongRows ? Vector2Int(edge, line) : Vector2Int(line, edge);
            // Each picked arrow passes over every cell between it and the edge, so the innermost sets the reach.
            int reach = -1;
            for (int depth = 0; depth < depths; ++depth) {
                const auto cell = board.Cells.GetEntityWithGridPosition(start - depth * outwards);
                // IsPulled refuses cells that a pull has already unlocked, so those of a pull
                // under way are let in separately, until they are unlocked in the ordinary way
                // too.
                const bool picked =
                    IsPulled(cell, direction) || (cell && cell->isMagnetUnlockedArrow() && !cell->isUnlockedArrow());
                if (!picked) continue;
                const CellList arrow = WholeArrow(board, cell);
                // An egg's basket holds its arrow back.
                if (arrow.Any([](const auto& part) { return part->hasEasterEggBasketIndex(); })) continue;
                for (const auto& part : arrow) leaving.Add(part->UniqueId());
                reach = depth;
            }
            // With arrows picked at depths 1 and 4, reach is 4 and depths 0 to 3 are checked. When
            // none was picked, reach is still -1 and the loop does not run. Arrows of the pull's
            // own direction were settled by the loop above.
            for (int depth = 0; depth < reach; ++depth) {
                const auto cell = board.Cells.GetEntityWithGridPosition(start - depth * outwards);
                if (!IsBreakable(cell) || cell->isGoldenArrow() || cell->ArrowDirection() == direction) continue;
                for (const auto& part : WholeArrow(board, cell)) leaving.Add(part->UniqueId());
            }
        }
    }
    using Cell = LevelImageMatcher;
    // Arrows that are unlocked or flying are already on their way out, so they are not counted as
    // left, whatever the pull does.
    const auto covered = Cell::AllOf(Cell::DataArrow, Cell::ArrowDirection, Cell::GridPosition)
                             .NoneOf(Cell::UnlockedArrow, Cell::EasterEggBasketIndex, Cell::ArrowFlying, Cell::Cleanup);
    List<Vector2Int> left;
    for (const auto cell : board.Cells.GetGroup(covered)) {
        if (cell->ArrowDirection() == ArrowDirection::None || leaving.Contains(cell->UniqueId())) continue;
        left.Add(cell->GridPosition());
    }
    return left;
}

}  // namespace Code::EcsExtensions
