#include "states/level/floating_text_field_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/merge_views_config.h"
#include "content/data/golden_tile_skin.h"
#include "ecs/level_context.h"
#include "foundation/pools/object_pool.h"
#include "ui/widgets/floating_text_field_view.h"

namespace Code {

REGISTER_SERVICE(FloatingTextFieldController);

void FloatingTextFieldController::SpawnText(Vector2 position, const std::string& text, const Sprite& sprite,
                                            float scale) {
    ObjectPool::CreatePoolAndSpawn(_configs.MergeViewsConfig->FloatingTextFieldView)
        ->ShowText(position, text, sprite, scale);
}

void FloatingTextFieldController::SpawnGoldenCellText(Vector2 position) {
    SpawnText(position, GoldenCellAcquiredText, _level.GoldTileSkin()->Flying, 1);
}

}  // namespace Code
