/*
 * Gives opened cells a dot and switches it on. The first system fetches a view, colours and places
 * it and stores it in the cell; the second reacts to a cell being unlocked and needs that stored
 * view.
 */
#include "ecs/features/view/pixel_systems.h"

#include "content/configs/configs_provider.h"
#include "views/level/board/item_factory.h"
#include "views/level/board/level_pixel_view.h"

namespace Code {

REGISTER_SERVICE(CreateLevelPixelViewsSystem);
REGISTER_SERVICE(ToggleDotUnderArrowSystem);

void CreateLevelPixelViewsSystem::Execute() {
    for (const auto cell : _waiting) {
        const auto view = _factory.GetLevelPixelView();
        if (cell->hasColor32()) view->SetColor(cell->Color32());
        view->Self().SetLocalPosition(cell->GridPosition());
        // Storing the view takes the cell out of the waiting group, so it gets one dot.
        cell->ReplaceLevelPixelView(view);
    }
}

bool ToggleDotUnderArrowSystem::Filter(Handle<LevelImageEntity> cell) const {
    // React dereferences the view without a test and relies on this check.
    return cell->isUnlockedArrow() && cell->hasLevelPixelView();
}

void ToggleDotUnderArrowSystem::React(const List<Handle<LevelImageEntity>>& cells) {
    for (const auto& cell : cells) {
        LevelPixelView& view = *cell->LevelPixelView();
        view.ActivateCellGo(true);
        // An arrow that belongs to an Easter egg basket shows its dot without the animation.
        if (cell->isArrowFlying() && !cell->hasEasterEggBasketIndex()) {
            view.AnimatePixel(cell->ArrowDirection(), *_configs.MergeViewsConfig, *_configs.GameConfig);
        }
    }
}

}  // namespace Code
