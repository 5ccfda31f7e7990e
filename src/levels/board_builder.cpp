/*
 * Builds the entities of a board from level data and then lays saved progress over them. Validate
 * has to pass first, because the grid arithmetic divides by the width. CreateArrows makes the
 * cells, then links them into groups, then threads long arrows through them; CreateEasterBaskets
 * does the same job for baskets in their own context. The Restore functions look up entities that
 * already exist, so they come after creation, and RestoreHardSecrets follows RestoreCells because
 * it checks for bombs.
 */
#include "levels/board_builder.h"

#include "ecs/easter_baskets_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "foundation/utils/random_extensions.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"
#include "levels/texture_utils.h"
#include "levels/vector_extensions.h"
#include "playerdata/model/level_progress.h"

namespace Code::BoardBuilder {
namespace {

using Cell = Handle<LevelImageEntity>;

// The colour list may be longer than the grid, so the row is checked as well: with width 4 and
// height 3, index 13 falls in row 3 and is refused.
bool IsOnGrid(int index, const LevelData& data) {
    return data.SourceColors.HasIndex(index) && index / data.Width < data.Height;
}

Vector2Int GridPositionOf(int index, const LevelData& data) {
    return {index % data.Width, index / data.Width};
}

// Directions arrive as raw numbers cast to the enum, so each is checked before use. Length lies
// between Right and None but is only a count, which is why None is tested apart from the range.
bool IsDirection(ArrowDirection direction) {
    return direction == ArrowDirection::None || (direction >= ArrowDirection::Up && direction < ArrowDirection::Length);
}

void CreateCell(int id, const LevelData& data, LevelImageContext& cells) {
    const int index = data.CellIndices[id];
    // When two ids name the same cell, the first keeps it. A skipped id leaves a gap and the later
    // ids do not shift, so the links, which refer to ids, still match.
    if (!IsOnGrid(index, data) || cells.GetEntityWithCellIndex(index) || !data.CellArrowDirections.HasIndex(id)) return;
    const auto direction = static_cast<ArrowDirection>(data.CellArrowDirections[id]);
    if (!IsDirection(direction)) return;

    // In whole bytes, as the preview's pixels hold it.
    const Color color =
        Color::Unpack(TextureUtils::Saturate(Color::Unpack(data.SourceColors[index]), data.Saturation).Pack());
    const Cell cell = cells.CreateEntity();
    cell->ReplaceUniqueId(id);
    cell->ReplaceGridPosition(GridPositionOf(index, data));
    cell->ReplaceCellIndex(index);
    cell->ReplaceArrowDirection(direction);
    cell->ReplaceColor32(color);
    // A cell starts with its own colour as the average; FillAverageColor replaces it for linked
    // cells.
    cell->ReplaceAverageColor32(color);
    cell->isNeedRefreshView(true);
    cell->isDataArrow(true);
}

bool AreAllThere(const List<Cell>& parts) {
    return !parts.IsEmpty() && parts.All([](const Cell& part) { return static_cast<bool>(part); });
}

// Averages each of the four packed bytes apart, so no channel carries into the next. The division
// rounds down: bytes 10 and 21 give 31 / 2 = 15. The group must not be empty, which AreAllThere
// has made sure of.
void FillAverageColor(const List<Cell>& group) {
    uint32_t average = 0;
    for (const int shift : {0, 8, 16, 24}) {
        uint32_t sum = 0;
        for (const Cell& cell : group) sum += cell->Color32().Pack() >> shift & 0xFF;
        average |= sum / group.Count() << shift;
    }
    for (const Cell& cell : group) cell->ReplaceAverageColor32(Color::Unpack(average));
}

// With big arrows a group is tapped as one arrow, carried by one member drawn at random. A cell listed in
// two groups moves with the later one, yet a carrier drawn by either group keeps carrying. Without big arrows
// every cell carries its own arrow, yet each group's draw is still made, so that whatever is drawn after the
// board comes out the same whichever way the level is played.
CellLinkMap LinkCells(const LevelData& data, bool useBigArrows, LevelImageContext& cells) {
    List<List<Cell>> groups;
    CellLinkMap links;
    for (int link = 0; link < data.Links.Count(); ++link) {
        const auto group = data.Links[link].LinkedCells.Select([&](int id) { return cells.GetEntityWithUniqueId(id); });
        // One missing member drops the whole group, and its other cells keep their own arrows.
        if (!AreAllThere(group)) continue;
        FillAverageColor(group);
        if (!useBigArrows) {
            RandomExtensions::GetRandom(group);
            continue;
        }
        for (const Cell& cell : group) {
            links.Set(cell->UniqueId(), link);
            cell->isDataArrow(false);
        }
        groups.Add(group);
    }
    // Carriers are drawn only after the loop has cleared the flags of all groups. Drawn inside it,
    // a carrier shared with a later group would lose its flag again.
    for (const List<Cell>& group : groups) RandomExtensions::GetRandom(group)->isDataArrow(true);
    return links;
}

void CreateLongArrow(const LongArrow& arrow, LevelImageContext& cells) {
    const List<vec2int>& points = arrow.Positions;
    const auto parts =
        points.Select([&](vec2int point) { return cells.GetEntityWithGridPosition({point.x, point.y}); });
    if (!AreAllThere(parts) || !IsDirection(arrow.HeadDirection) || !IsDirection(arrow.TailDirection)) return;

    // Gives the direction from one part to its neighbour, or None beyond either end of the arrow.
    const auto towards = [&](int from, int to) {
        return points.HasIndex(to) ? VectorExtensions::DirectionTo(points[from], points[to]) : ArrowDirection::None;
    };
    for (int i = 0; i < parts.Count(); ++i) {
        const bool isHead = i == 0 && arrow.HeadDirection != ArrowDirection::None;
        const bool isTail = i == parts.Count() - 1 && arrow.TailDirection != ArrowDirection::None;
        parts[i]->ReplaceLongArrow(isHead, isTail, towards(i, i + 1), towards(i, i - 1), parts.First()->GridPosition(),
                                   parts.Last()->GridPosition(), arrow.IsStraightArrow);
        // In an arrow of one cell both ends fall on the same part, and the tail's direction wins.
        parts[i]->ReplaceArrowDirection(isTail   ? arrow.TailDirection
                                        : isHead ? arrow.HeadDirection
                                                 : ArrowDirection::None);
        // An end without a direction counts as a link too: three cells with a head but no tail
        // give one head and two links.
        parts[i]->isLongArrowLink(!isHead && !isTail);
    }
}

}  // namespace

void Validate(const LevelData& data) {
    if (data.Width < 1 || data.SourceColors.IsEmpty()) {
        throw std::invalid_argument(Format("Level {0} has no width or no colours", data.id));
    }
}

// The order matters: links and long arrows look up cells made by the first loop, and long arrows
// come last to overwrite the directions those cells were given.
void CreateArrows(const LevelData& data, bool useBigArrows, LevelContext& level, LevelImageContext& cells) {
    for (int id = 0; id < data.CellIndices.Count(); ++id) CreateCell(id, data, cells);
    level.ReplaceLevelLinks(LinkCells(data, useBigArrows, cells));
    for (const LongArrow& arrow : data.LongArrows) CreateLongArrow(arrow, cells);
}

void CreateEasterBaskets(const LevelData& data, EasterBasketsContext& baskets) {
    // Each basket takes as many entries as it has cells, and only the first of them is read: a 2
    // by 3 basket gives step 6, so baskets start at entries 0, 6 and 12. The product is widened so
    // that two large sizes cannot overflow an int.
    const long long step = static_cast<long long>(data.EasterBasketSize.x) * data.EasterBasketSize.y;
    if (step < 1) return;
    for (int i = 0; i < data.EasterBasketsCount && data.EasterBasketIndices.HasIndex(i * step); ++i) {
        const int index = data.EasterBasketIndices[i * step];
        if (!IsOnGrid(index, data) || baskets.GetEntityWithCellIndex(index)) continue;
        const auto basket = baskets.CreateEntity();
        basket->ReplaceGridPosition(GridPositionOf(index, data));
        basket->ReplaceCellIndex(index);
        basket->ReplaceReceivedEggData({});
        basket->isNeedRefreshView(true);
    }
}

void RestoreCells(const LevelProgress& progress, LevelImageContext& cells) {
    for (const Point point : progress.OpenedCells) {
        if (const Cell cell = cells.GetEntityWithGridPosition(point)) cell->isUnlockedArrow(true);
    }
    for (const Point point : progress.GoldCells) {
        const Cell cell = cells.GetEntityWithGridPosition(point);
        if (!cell) continue;
        cell->isGoldenArrow(true);
        cell->isPlaysSparksParticle(true);
    }
    for (const Point point : progress.TimerCells) {
        const Cell cell = cells.GetEntityWithGridPosition(point);
        if (!cell) continue;
        cell->isTimerCell(true);
        // Timer and bomb cells lose their arrow, whatever direction the level gave them.
        cell->ReplaceArrowDirection(ArrowDirection::None);
    }
    for (const BombCellData& bomb : progress.BombCells) {
        const Cell cell = cells.GetEntityWithGridPosition(bomb.Point);
        if (!cell) continue;
        cell->ReplaceBombCell(bomb.Type);
        cell->ReplaceArrowDirection(ArrowDirection::None);
    }
}

void RestoreBaskets(LevelProgress& progress, EasterBasketsContext& baskets) {
    for (const auto basket : baskets.GetGroup(EasterBasketsMatcher::CellIndex)) {
        const EasterBasketData& saved = progress.EasterBaskets[basket->CellIndex()];
        basket->ReplaceEggsAmount(saved.CurrentAmount);
        basket->ReplaceEasterBasketEggsIndices(saved.EggsSpriteIndices);
        basket->isUnlockedBasket(saved.IsUnlocked);
    }
}

void RestoreBlockedAreas(const LevelData& data, LevelProgress& progress, LevelImageContext& cells) {
    // Runs on through all areas, since their cells lie end to end: sizes 3 and 2 read entries 0 to
    // 2, then 3 and 4. Entries of an unlocked area are still stepped over, or the next area would
    // start in the wrong place.
    int next = 0;
    for (int area = 0; area < data.BlockedAreaSizes.Count(); ++area) {
        const bool isLocked = !progress.BlockedAreas[area].IsUnlocked;
        for (int left = data.BlockedAreaSizes[area]; left > 0 && data.BlockedAreaIndices.HasIndex(next); --left) {
            const Cell cell = cells.GetEntityWithCellIndex(data.BlockedAreaIndices[next++]);
            if (cell && isLocked) cell->ReplaceBlockedByArea(area);
        }
    }
}

void RestoreHardSecrets(const HardSecretData& secrets, LevelProgress& progress, LevelImageContext& cells) {
    // Only a level without saved secrets takes its stages from the level data, with the start and
    // current stage equal. After that the saved entries alone decide, even if there are none.
    if (!progress.HardSecretCells) {
        auto& stages = progress.HardSecretCells.emplace();
        for (const HardSecretCellData& secret : secrets.SecretCellsData)
            stages.Set(secret.Cell, {secret.Stage, secret.Stage});
    }
    for (const auto& [index, saved] : *progress.HardSecretCells) {
        const Cell cell = cells.GetEntityWithCellIndex(index);
        // A bomb that a combo put here has uncovered the cell for good.
        if (!cell || cell->hasBombCell()) continue;
        cell->isSecretArrow(true);
        cell->ReplaceSecretArrowStage(saved.StartStage, saved.Stage);
    }
}

}  // namespace Code::BoardBuilder
