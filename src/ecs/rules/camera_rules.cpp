#include "ecs/rules/camera_rules.h"

#include "content/configs/merge_field_config.h"
#include "ecs/rules/game_variables.h"
#include "engine/render/screen.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/rectangle_extensions.h"
#include "shop/offers/offers_container_view.h"
#include "ui/widgets/ui_utils.h"
#include "views/level/boosters/boosters_view.h"

namespace Code::CameraRules {

void UpdateSafeAreas(GameVariables& variables, const SceneObjectContainer& scene) {
    if (const auto bar = scene.TryGetObject<BoostersView>()) {
        UiUtils::SetIngameCameraClipping(*bar->Panel, *bar->ButtonRow, variables);
    }
    const auto offers = OfferColumns::Level(scene);
    variables.SafeAreaLeft = offers ? offers->ScreenReach() / Screen::Size().x : 0;
    variables.SafeAreaLeftFoot = offers ? offers->ScreenColumnFoot() / Screen::Size().y : 1;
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
    // A little room beside the edge tile, so that its arrow stands clear of the column's ground.
    constexpr float Room = 0.25f;
    const float column = variables.ScreenRect.Width() * variables.SafeAreaLeft;
    const float reach = static_cast<float>(variables.PlayAreaMin.x) - 0.5f - column - Room;
    Rect bounds = variables.ImageRect;
    if (reach < bounds.Min.x) {
        bounds.Size.x += bounds.Min.x - reach;
        bounds.Min.x = reach;
    }
    return bounds;
}

}  // namespace Code::CameraRules
