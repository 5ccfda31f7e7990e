#include "states/level/floating_text_field_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/merge_views_config.h"
#include "content/data/golden_tile_skin.h"
#include "ecs/level_context.h"
#include "ecs/rules/game_variables.h"
#include "foundation/pools/object_pool.h"
#include "ui/widgets/floating_text_field_view.h"

namespace Code {

REGISTER_SERVICE(FloatingTextFieldController);

void FloatingTextFieldController::SpawnText(Vector2 position, const std::string& text, const Sprite& sprite,
                                            float scale) {
    const Handle<FloatingTextFieldView> view =
        ObjectPool::CreatePoolAndSpawn(_configs.MergeViewsConfig->FloatingTextFieldView);
    view->ShowText(position, text, sprite, scale, _variables.ScreenRect);
    if (!_level.isLevelOver()) _fadeAway = 0;
    if (_fadeAway > 0) view->FadeAway(_fadeAway);
    _shown.RemoveAll([](const Handle<FloatingTextFieldView>& shown) { return !shown || !shown->Self().ActiveSelf(); });
    if (!_shown.Contains(view)) _shown.Add(view);
}

void FloatingTextFieldController::FadeAway(float duration) {
    _fadeAway = duration;
    for (const Handle<FloatingTextFieldView>& shown : _shown) {
        if (shown) shown->FadeAway(duration);
    }
    _shown.Clear();
}

void FloatingTextFieldController::SpawnGoldenCellText(Vector2 position) {
    SpawnText(position, GoldenCellAcquiredText, _level.GoldTileSkin()->Flying, 1);
}

}  // namespace Code
