#include "ecs/rules/camera_rules.h"

#include "content/configs/merge_field_config.h"
#include "ecs/rules/game_variables.h"
#include "engine/render/screen.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/rectangle_extensions.h"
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
}

void UpdateImageRect(GameVariables& variables, const MergeFieldConfig& config) {
    const Rect playArea = Rect::Between(variables.PlayAreaMin, variables.PlayAreaMax);
    variables.ImageRect = RectangleExtensions::RectCenterDim(
        playArea.Center(), playArea.Size + Vector2(config.LevelPaddingX, config.LevelPaddingY));
}

}  // namespace Code::CameraRules
