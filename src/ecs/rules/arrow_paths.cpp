/*
 * Decides which arrows can leave the board. From each cell of a group the code steps along that
 * cell's arrow to the edge and looks for a locked arrow outside the group; the nearest one gives
 * the wall that a blocked arrow bounces off. `CanArrowMove` gathers the linked cells into a group
 * and runs that test, and the searches for free and hinted arrows rely on it.
 */
#include "ecs/rules/arrow_paths.h"

#include <climits>

#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/level_state.h"
#include "levels/data/level_data.h"

namespace Code {
namespace {

bool IsOnBoard(Vector2Int point, const LevelData& data) {
    return point.x >= 0 && point.y >= 0 && point.x < data.Width && point.y < data.Height;
}

// A plain tile, with direction `None`, lets arrows pass unless it is a link of a long arrow.
// Opened cells and empty places do not block either.
bool IsObstacle(Handle<LevelImageEntity> cell) {
    return cell && !cell->isUnlockedArrow() && cell->hasArrowDirection() &&
           (cell->ArrowDirection() != ArrowDirection::None || cell->isLongArrowLink());
}

std::optional<Vector2Int> FirstObstacle(const LevelImageEntity& arrow, const ArrowGroup& group, const LevelData& data,
                                        const LevelImageContext& cells) {
    const Vector2Int step = PositionExtensions::GetArrowDelta(arrow.ArrowDirection());
    // Without a step, the loop below would stay on one point forever.
    if (step == Vector2Int(0, 0)) return {};
    for (Vector2Int point = arrow.GridPosition() + step; IsOnBoard(point, data); point += step) {
        if (IsObstacle(cells.GetEntityWithGridPosition(point)) && !group.Positions.Contains(point)) return point;
    }
    return {};
}

bool IsPartOfSomethingLarger(const LevelImageEntity& cell, const LevelContext& level) {
    return cell.hasLongArrow() || level.LevelLinks().ContainsKey(cell.UniqueId()) ||
           (cell.hasEasterEggBasketIndex() && EcsExtensions::IsHalloweenCauldron(level));
}

}  // namespace

// The order of adding matters: `HasArrowInPath` measures the wall along the direction of the first
// id.
void ArrowGroup::Add(const LevelImageEntity& cell) {
    Ids.Add(cell.UniqueId());
    Positions.Add(cell.GridPosition());
}

void ArrowGroup::Clear() {
    Ids.Clear();
    Positions.Clear();
}

Vector2Int PositionExtensions::GetArrowDelta(ArrowDirection direction) {
    switch (direction) {
        case ArrowDirection::Up: return {0, 1};
        case ArrowDirection::Down: return {0, -1};
        case ArrowDirection::Left: return {-1, 0};
        case ArrowDirection::Right: return {1, 0};
        default: return {0, 0};
    }
}

// Each cell looks along its own arrow, and the nearest obstacle wins. Going right with obstacles
// at x = 5 and 7 gives wall 5, the smaller; going left with 1 and 3 gives 3, the larger. When
// nothing blocks, `Wall` is no real line, so read it only if `Blocked` is set. The group must not
// be empty.
PathTest PositionExtensions::HasArrowInPath(const LevelContext& level, const LevelImageContext& cells,
                                            const ArrowGroup& group) {
    const ArrowDirection direction = cells.GetEntityWithUniqueId(group.Ids.First())->ArrowDirection();
    if (direction >= ArrowDirection::Length) return {};

    const bool ascends = direction == ArrowDirection::Up || direction == ArrowDirection::Right;
    PathTest test{.Wall = ascends ? INT_MAX : INT_MIN};
    for (const int id : group.Ids) {
        const auto obstacle = FirstObstacle(*cells.GetEntityWithUniqueId(id), group, *level.LevelData(), cells);
        if (!obstacle) continue;
        const int line = IsHorizontal(direction) ? obstacle->x : obstacle->y;
        test = {true, ascends ? std::min(test.Wall, line) : std::max(test.Wall, line)};
    }
    return test;
}

// `LevelLinks` leads from a cell's id to an index in the level's `Links`. A linked group keeps the
// order of that list, so its first id need not be `entityId`.
void EcsExtensions::FillLinkedArrowsList(int entityId, ArrowGroup& group, const LevelContext& level,
                                         const LevelImageContext& cells) {
    group.Clear();
    const int* link = level.LevelLinks().Find(entityId);
    if (!link) return group.Add(*cells.GetEntityWithUniqueId(entityId));
    for (const int id : level.LevelData()->Links[*link].LinkedCells) group.Add(*cells.GetEntityWithUniqueId(id));
}

// The arrow itself is not added, and the group is not cleared first. For a right arrow at x = 2,
// with another at 3, nothing at 4, a plain tile at 5 and an up arrow at 6, the run in front gains
// 3 and 5 and ends at 6.
void EcsExtensions::FillSameDirectionArrowsList(const LevelImageEntity& arrow, ArrowGroup& group,
                                                const LevelContext& level, const LevelImageContext& cells,
                                                bool forward) {
    const ArrowDirection direction = arrow.ArrowDirection();
    if (direction >= ArrowDirection::Length || (forward && arrow.hasLongArrow())) return;

    const Vector2Int step = PositionExtensions::GetArrowDelta(direction) * (forward ? 1 : -1);
    for (Vector2Int point = arrow.GridPosition() + step; IsOnBoard(point, *level.LevelData()); point += step) {
        const auto cell = cells.GetEntityWithGridPosition(point);
        if (!cell || cell->isUnlockedArrow()) continue;
        if (cell->ArrowDirection() != direction && cell->ArrowDirection() != ArrowDirection::None) return;
        if (forward && IsPartOfSomethingLarger(*cell, level)) return;
        group.Add(*cell);
    }
}

bool EcsExtensions::CanArrowMove(const LevelImageEntity& arrow, const LevelContext& level,
                                 const LevelImageContext& cells) {
    ArrowGroup group;
    FillLinkedArrowsList(arrow.UniqueId(), group, level, cells);
    return !PositionExtensions::HasArrowInPath(level, cells, group).Blocked;
}

bool EcsExtensions::IsFreeArrow(const LevelImageEntity& cell, const LevelContext& level,
                                const LevelImageContext& cells) {
    if (!cell.hasArrowDirection() || cell.ArrowDirection() >= ArrowDirection::Length) return false;
    // These marks are tested first, so the walk across the board is made only for a cell that
    // passes them.
    if (cell.isUnlockedArrow() || cell.isArrowFlying() || cell.isSecretArrow() || cell.hasBlockedByArea()) return false;
    return CanArrowMove(cell, level, cells);
}

List<Vector2Int> EcsExtensions::FreeArrowCells(const LevelContext& level, LevelImageContext& cells) {
    using Cell = LevelImageMatcher;
    List<Vector2Int> free;
    const auto arrows =
        cells
            .GetGroup(
                Cell::AllOf(Cell::ArrowDirection, Cell::GridPosition).NoneOf(Cell::UnlockedArrow, Cell::BlockedByArea))
            .GetEntities();
    for (const auto& arrow : arrows) {
        // A cell of an arrow's body has no way of its own, and goes with its head.
        if (arrow->ArrowDirection() >= ArrowDirection::Length) continue;
        // A linked arrow is listed only if its whole link can leave.
        if (CanArrowMove(*arrow, level, cells)) free.Add(arrow->GridPosition());
    }
    return free;
}

// Arrows found before the one without a view stay in the list, so it may be partial.
void EcsExtensions::FillHintedArrowsList(List<Handle<LevelImageEntity>>& hintArrows,
                                         const Group<LevelImageEntity>& candidates, const LevelContext& level,
                                         const LevelImageContext& cells) {
    hintArrows.Clear();
    for (const auto arrow : candidates) {
        if (!arrow->hasLevelArrowView()) return;
        if (CanArrowMove(*arrow, level, cells)) hintArrows.Add(arrow);
    }
}

}  // namespace Code
