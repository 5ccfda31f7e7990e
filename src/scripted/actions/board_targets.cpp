/*
 * Finds the cells and baskets that scripted taps can aim at, by filtering entity groups on their
 * components. The list queries return positions as they are at the call, and do not follow later
 * changes on the board. The single lookups return the first match in group order, or log an error
 * and return null, which the caller has to check.
 */
#include "scripted/actions/board_targets.h"

#include "ecs/easter_baskets_context.h"
#include "ecs/level_image_context.h"

namespace Code::BoardTargets {

List<Vector2Int> RemainingArrows(LevelImageContext& cells) {
    using Cell = LevelImageMatcher;
    // Blocked arrows are included, since nothing here tests whether the way is clear. An unlocked
    // cell is excluded, so no cell is in this list and in that of OpenedCells at once.
    const auto remaining = Cell::AllOf(Cell::GridPosition, Cell::LevelArrowView, Cell::ArrowDirection)
                               .NoneOf(Cell::Cleanup, Cell::ArrowFlying, Cell::UnlockedArrow);
    List<Vector2Int> positions;
    for (const auto cell : cells.GetGroup(remaining)) positions.Add(cell->GridPosition());
    return positions;
}

List<Vector2Int> OpenedCells(LevelImageContext& cells) {
    using Cell = LevelImageMatcher;
    // Asks for neither a view nor a direction, so a cell still counts as opened without them.
    const auto opened = Cell::AllOf(Cell::GridPosition, Cell::UnlockedArrow).NoneOf(Cell::Cleanup);
    List<Vector2Int> positions;
    for (const auto cell : cells.GetGroup(opened)) positions.Add(cell->GridPosition());
    return positions;
}

Handle<LevelImageEntity> TutorialEgg(LevelImageContext& cells) {
    for (const auto egg : cells.GetGroup(LevelImageMatcher::TutorialEasterEgg)) {
        if (egg->hasLevelArrowView() && !egg->isArrowFlying() && !egg->isUnlockedArrow()) return egg;
    }
    Log::Error("No TutorialEgg found.");
    return nullptr;
}

Handle<EasterBasketsEntity> FilledBasket(EasterBasketsContext& baskets) {
    for (const auto basket : baskets.GetGroup(EasterBasketsMatcher::EasterBasketFilled)) {
        // The view is required because the tap action takes the hand's position from it.
        if (basket->hasEasterBasketView() && !basket->isUnlockedBasket()) return basket;
    }
    Log::Error("No filled basket found.");
    return nullptr;
}

Handle<EasterBasketsEntity> NotEmptyBasket(EasterBasketsContext& baskets) {
    using Basket = EasterBasketsMatcher;
    const auto shown = Basket::AllOf(Basket::EasterBasketView, Basket::EggsAmount).NoneOf(Basket::UnlockedBasket);
    for (const auto basket : baskets.GetGroup(shown)) {
        // Having the view component does not rule out a null view in it, hence the second test. A
        // basket with 0 eggs is passed over, while one with a single egg will do, filled or not.
        if (basket->EasterBasketView() && basket->EggsAmount() >= 1) return basket;
    }
    Log::Error("No easter baskets found.");
    return nullptr;
}

}  // namespace Code::BoardTargets
