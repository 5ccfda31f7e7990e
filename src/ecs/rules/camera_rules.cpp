#include "ecs/rules/camera_rules.h"

#include "content/configs/merge_field_config.h"
#include "ecs/rules/game_variables.h"
#include "engine/render/screen.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/rectangle_extensions.h"
#include "shop/offers/offers_container_view.h"
#include "ui/widgets/ui_utils.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_gradients_view.h"

namespace Code::CameraRules {

void UpdateSafeAreas(GameVariables& variables, const SceneObjectContainer& scene) {
    if (const auto bar = scene.TryGetObject<BoostersView>()) {
        UiUtils::SetIngameCameraClipping(*bar->Panel, *bar->ButtonRow, variables);
        // The view lies between the solid grounds under the bars, which reach past them. Measured on the screen, as a
        // canvas taller than the reference phone's makes the bars a smaller share of it.
        if (const auto grounds = scene.TryGetObject<GameplayGradientsView>()) {
            variables.SafeAreaTop = 1 - grounds->ScreenTopGround() / Screen::Size().y;
            variables.SafeAreaBottom = grounds->ScreenBottomGround() / Screen::Size().y;
        }
    }
    // The icons of running offers stand in a row below the bars, on their ground: the view begins below them.
    variables.SafeAreaTop = std::max(variables.SafeAreaTop, OfferColumns::CoveredTop(scene));
}

void UpdateImageRect(GameVariables& variables, const MergeFieldConfig& config) {
    // The play area runs from the first cell's grid point to one past the last, and a cell is centred on its grid
    // point: the tiles lie half a cell further down and to the left, and the picture's rectangle is centred on them, so
    // that a view of the whole picture is centred on the board.
    const Rect playArea = Rect::Between(Vector2(variables.PlayAreaMin) - 0.5f, Vector2(variables.PlayAreaMax) - 0.5f);
    variables.ImageRect = RectangleExtensions::RectCenterDim(
        playArea.Center(), playArea.Size + Vector2(config.LevelPaddingX, config.LevelPaddingY));
}

Rect PanBounds(const GameVariables& variables) {
    return variables.ImageRect;
}

}  // namespace Code::CameraRules
