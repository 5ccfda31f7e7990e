#include "states/level/floating_text_field_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/merge_views_config.h"
#include "content/data/golden_tile_skin.h"
#include "ecs/level_context.h"
#include "ecs/rules/game_variables.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "foundation/pools/object_pool.h"
#include "levels/rectangle_extensions.h"
#include "ui/widgets/floating_text_field_view.h"

namespace Code {

REGISTER_SERVICE(FloatingTextFieldController);

void FloatingTextFieldController::SpawnText(Vector2 position, const std::string& text, const Sprite& sprite,
                                            float scale) {
    const Handle<FloatingTextFieldView> view =
        ObjectPool::CreatePoolAndSpawn(_configs.MergeViewsConfig->FloatingTextFieldView);
    view->ShowText(position, text, sprite, scale, _variables.ScreenRect);
    // Where it begins, kept between the bars and the window's sides: tiles opened together under a bar share that
    // edge. One that would rise through another still showing there begins below it instead, the two rising as a
    // stack; a spot that has more than a few at once leaves the rest out.
    constexpr int MostBelow = 2;
    const float now = Time::Now();
    _starts.RemoveAll([&](const Start& earlier) { return earlier.Until <= now; });
    Vector2 start = view->Self().Position();
    const float step = 1.2f * FloatingTextFieldView::Height * scale;
    for (int below = 0;; ++below) {
        bool clear = true;
        for (const Start& earlier : _starts) {
            const float width = 2 * FloatingTextFieldView::Height * std::max(scale, earlier.Scale);
            const float path = FloatingTextFieldView::Rise * earlier.Scale;
            if (std::abs(earlier.Position.x - start.x) >= width || start.y <= earlier.Position.y - step ||
                start.y >= earlier.Position.y + path + step) {
                continue;
            }
            start.y = earlier.Position.y - step;
            clear = false;
        }
        if (clear) break;
        if (below == MostBelow || start.y < _variables.ScreenRect.Min.y + step) {
            view->Dispose();
            return;
        }
    }
    if (start != view->Self().Position()) view->ShowText(start, text, sprite, scale, _variables.ScreenRect);
    _starts.Add({start, scale, now + FloatingTextFieldView::Seconds()});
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
    // A tile whose middle lies past the window's edge is not seen to open; one in it, if under a bar, says so at the
    // edge of the room there.
    if (const Handle<Camera> camera = Camera::Main()) {
        if (!RectangleExtensions::AddRadiusTo(camera->VisibleRect(), Vector2(0.5f)).Contains(position)) return;
    }
    SpawnText(position, GoldenCellAcquiredText, _level.GoldTileSkin()->Flying, 1);
}

}  // namespace Code
