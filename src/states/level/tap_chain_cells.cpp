#include "states/level/tap_chain_cells.h"

#include "content/configs/configs_provider.h"
#include "content/configs/timer_mode_config.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/level_state.h"
#include "foundation/utils/random_extensions.h"
#include "levels/data/arrow_direction.h"
#include "levels/data/level_data.h"
#include "levels/level_type.h"
#include "levels/position_extensions.h"
#include "playerdata/model/level_progress.h"

namespace Code {

REGISTER_SERVICE(TapChainCells);

namespace {

using Cell = Handle<LevelImageEntity>;
using Has = LevelImageMatcher;

/// Covered, and neither special nor part of a long arrow.
Matcher<LevelImageEntity> PlainCells() {
    return Has::AllOf(Has::DataArrow, Has::GridPosition)
        .NoneOf(Has::ArrowFlying, Has::GoldenArrow, Has::TimerCell, Has::BombCell, Has::UnlockedArrow,
                Has::EasterEggBasketIndex, Has::MagnetUnlockedArrow, Has::LongArrow);
}

/// Golden cells and the heads of long arrows can take a bomb too, but not a straight arrow's ends: a bomb has no
/// direction, so it would take away one of the arrow's two ways out, and the arrow left to leave by the other alone may
/// stand face to face with an arrow that it blocks in turn, and the board could no longer be cleared by taps.
Matcher<LevelImageEntity> BombSites() {
    return Has::AllOf(Has::DataArrow, Has::GridPosition)
        .NoneOf(Has::ArrowFlying, Has::TimerCell, Has::BombCell, Has::UnlockedArrow, Has::EasterEggBasketIndex,
                Has::MagnetUnlockedArrow, Has::LongArrowLink);
}

bool IsOfStraightArrow(const Cell& cell) {
    return cell->hasLongArrow() && cell->longArrow().IsStraightArrow;
}

/// Up to `amount` of the cells at random, those that `isPreferred` picks out before the others; with no preference,
/// any of them alike.
PlacedCells Pick(List<Cell> cells, int amount, const Function<bool(Cell)>& isPreferred = {}) {
    RandomExtensions::Shuffle(cells);
    if (isPreferred) cells.SortBy([&](Cell cell) { return !isPreferred(cell); });
    cells.Resize(std::clamp(amount, 0, cells.Count()));
    return {cells, std::max(0, amount - cells.Count())};
}

}  // namespace

bool TapChainCells::IsInView(Cell cell) const {
    const Rect& view = _variables.ScreenRect;
    const Vector2 point(cell->GridPosition());
    return point.x >= view.Min.x && point.x <= view.Max().x && point.y >= view.Min.y && point.y <= view.Max().y;
}

PlacedCells TapChainCells::PlaceGold(int amount) {
    LevelProgress& progress = *_level.LevelProgress();
    const PlacedCells placed = Pick(_cells.GetGroup(PlainCells()).GetEntities(), amount);
    for (const Cell& picked : placed.Cells) {
        for (const Cell& cell : WholeArrow(picked)) {
            cell->isGoldenArrow(true);
            cell->isPlaysSparksParticle(true);
            progress.GoldCells.Add(cell->GridPosition());
        }
    }
    progress.InstantGold += placed.InstantModifiers;
    return placed;
}

PlacedCells TapChainCells::PlaceTimers(int amount) {
    const PlacedCells placed =
        Pick(_cells.GetGroup(PlainCells()).GetEntities(), amount, [this](Cell cell) { return IsInView(cell); });
    for (const Cell& picked : placed.Cells) {
        picked->isTimerCellAnimation(true);
        for (const Cell& cell : WholeArrow(picked)) {
            cell->isTimerCell(true);
            cell->ReplaceArrowDirection(ArrowDirection::None);
            _level.LevelProgress()->TimerCells.Add(cell->GridPosition());
        }
    }

    if (placed.InstantModifiers > 0 && _level.GameplayType() == LevelGameplayType::TimerMode) {
        const float secondsEach = _configs.TimerModeConfig->SecondsGainForGoldTile;
        EcsExtensions::AddTimeToLevelTimer(_level, secondsEach * static_cast<float>(placed.InstantModifiers));
    }
    return placed;
}

PlacedCells TapChainCells::PlaceBombs(BombCellType type, int amount) {
    // A bomb does most where a covered cell beside it is left to blow up.
    const auto hasNeighbour = [this](Cell cell) {
        return PositionExtensions::HasNeighbour(*cell, _cells, PositionExtensions::Neighbours);
    };
    LevelProgress& progress = *_level.LevelProgress();
    const Cells candidates =
        _cells.GetGroup(BombSites()).GetEntities().Where([](const Cell& cell) { return !IsOfStraightArrow(cell); });
    const Cells sites = Pick(candidates, amount, hasNeighbour).Cells;
    for (const Cell& picked : sites) {
        for (const Cell& cell : WholeArrow(picked)) {
            cell->ReplaceBombCell(type);
            cell->isSecretArrow(false);
            cell->isGoldenArrow(false);
            cell->ReplaceArrowDirection(ArrowDirection::None);
            progress.GoldCells.Remove(cell->GridPosition());
            progress.BombCells.Add({cell->GridPosition(), type});
        }
    }
    return {.Cells = sites};
}

TapChainCells::Cells TapChainCells::WholeArrow(Cell cell) const {
    const int* link = _level.hasLevelLinks() ? _level.LevelLinks().Find(cell->UniqueId()) : nullptr;
    if (!link) return {cell};
    return _level.LevelData()->Links[*link].LinkedCells.Select(
        [this](int id) { return _cells.GetEntityWithUniqueId(id); });
}

}  // namespace Code
