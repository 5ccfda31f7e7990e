#include "states/level/floating_text_field_controller.h"

#include <algorithm>
#include <limits>

#include "content/configs/configs_provider.h"
#include "content/configs/merge_views_config.h"
#include "content/data/golden_tile_skin.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/game_variables.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "foundation/pools/object_pool.h"
#include "levels/rectangle_extensions.h"
#include "ui/widgets/floating_text_field_view.h"

namespace Code {

REGISTER_SERVICE(FloatingTextFieldController);

namespace {

float OverlapArea(const Rect& one, const Rect& other) {
    const Vector2 low = glm::max(one.Min, other.Min);
    const Vector2 high = glm::min(one.Max(), other.Max());
    return std::max(0.f, high.x - low.x) * std::max(0.f, high.y - low.y);
}

}  // namespace

// The spot a text that would begin at `from` begins at instead, so that where it stands once risen, while the player
// reads it and looks for the next tap, it hides none of the arrows still to play: above its own tile where that is
// clear, or else nudged aside, up or down to the nearest spot that is, a few tiles away at most. Where the board
// leaves none that near, the spot that hides least of them; its rise, as it fades in, counts for less.
Vector2 FloatingTextFieldController::ClearOfArrows(Vector2 from, const Rect& extent, float scale) const {
    // How far it may move, in tiles, each way; and the tiles' own squares, a little smaller than a cell.
    constexpr float Aside = 2.5f;
    constexpr float Down = 1.5f;
    constexpr float Up = 2.f;
    constexpr float Step = 0.25f;
    constexpr float Tile = 0.9f;
    const Rect& room = _variables.ScreenRect;
    const float rise = FloatingTextFieldView::Rise * scale;
    const Vector2 size = extent.Size * scale;
    const Vector2 corner = extent.Min * scale;
    // Centred over its tile.
    const Vector2 centred =
        FloatingTextFieldView::InView({from.x - extent.Center().x * scale, from.y}, extent, scale, room);

    using Cell = LevelImageMatcher;
    List<Rect> arrows;
    const Rect near = Rect::Between(centred + corner - Vector2(Aside + 1, Down + 1),
                                    centred + corner + size + Vector2(Aside + 1, Up + rise + 1));
    for (const auto& cell : _cells.GetGroup(Cell::AllOf(Cell::GridPosition).NoneOf(Cell::UnlockedArrow))) {
        const Vector2 point = cell->GridPosition();
        if (near.Contains(point)) arrows.Add(Rect::Around(point, Vector2(Tile)));
    }
    if (arrows.Count() == 0) return centred;

    Vector2 best = centred;
    float least = std::numeric_limits<float>::max();
    // Nearer spots first, the higher and the right one first of two as near; a farther one has to hide less.
    const int ups = static_cast<int>(Up / Step), downs = static_cast<int>(Down / Step);
    const int asides = static_cast<int>(Aside / Step);
    for (int row = 0; row <= ups + downs; ++row) {
        const float up = (row <= ups ? row : ups - row) * Step;
        for (int column = 0; column <= 2 * asides; ++column) {
            const float aside = (column + 1) / 2 * Step * (column % 2 ? 1 : -1);
            const Vector2 start = FloatingTextFieldView::InView(centred + Vector2(aside, up), extent, scale, room);
            const Rect risen{start + corner + Vector2(0, rise), size};
            const Rect rising{start + corner, size + Vector2(0, rise)};
            float hidden = 0;
            for (const Rect& arrow : arrows) hidden += 8 * OverlapArea(risen, arrow) + OverlapArea(rising, arrow);
            const float cost = hidden + 0.4f * Distance(start, centred);
            if (cost < least - 0.001f) {
                least = cost;
                best = start;
            }
        }
    }
    return best;
}

void FloatingTextFieldController::SpawnText(Vector2 position, const std::string& text, const Sprite& sprite,
                                            float scale) {
    const Handle<FloatingTextFieldView> view =
        ObjectPool::CreatePoolAndSpawn(_configs.MergeViewsConfig->FloatingTextFieldView);
    view->ShowText(position, text, sprite, scale, _variables.ScreenRect);
    // Where it begins, kept between the bars and the window's sides: tiles opened together under a bar share that
    // edge. One that would rise through another still showing there begins beside it instead, the two rising as a
    // stack: below it, or above it where a stack going down would leave the room, as under the bottom bar, so that a
    // stack always grows away from a bar into the room. A spot that has more than a few at once leaves the rest out.
    constexpr int MostStacked = 3;
    const float now = Time::Now();
    _starts.RemoveAll([&](const Start& earlier) { return earlier.Until <= now; });
    const Rect& room = _variables.ScreenRect;
    Vector2 start = ClearOfArrows(position, view->Extent(), scale);
    const Vector2 span = Vector2(view->Extent().Min.x, view->Extent().Max().x) * scale;
    // Two side by side keep a margin between them, so that a text never reads as running on into the next one's icon.
    const float apart = 0.25f * FloatingTextFieldView::Height * scale;
    const float step = 1.2f * FloatingTextFieldView::Height * scale;
    // As low and as high as a text may begin: its half and a margin within the room, and at the top room to rise.
    const float lowest = room.Min.y + 0.75f * FloatingTextFieldView::Height * scale;
    const float highest =
        room.Max().y - 0.75f * FloatingTextFieldView::Height * scale - FloatingTextFieldView::Rise * scale;
    const bool upward = start.y - (MostStacked - 1) * step < lowest;
    // How high an earlier text has come by now. Above that, as it rises on no faster than one that begins after it,
    // a text stays clear of it all the way up.
    const auto risenTo = [&](const Start& earlier) {
        return earlier.Position.y +
               FloatingTextFieldView::Rise * earlier.Scale * FloatingTextFieldView::RisenAfter(now - earlier.Began);
    };
    for (int stacked = 1;; ++stacked) {
        const auto through = std::find_if(_starts.begin(), _starts.end(), [&](const Start& earlier) {
            const bool beside = start.x + span.x >= earlier.Position.x + earlier.Span.y + apart ||
                                start.x + span.y + apart <= earlier.Position.x + earlier.Span.x;
            const float top =
                upward ? risenTo(earlier) : earlier.Position.y + FloatingTextFieldView::Rise * earlier.Scale;
            return !beside && start.y > earlier.Position.y - step && start.y < top + step;
        });
        if (through == _starts.end()) break;
        start.y = upward ? risenTo(*through) + step : through->Position.y - step;
        if (stacked == MostStacked || start.y < lowest - 0.01f || start.y > highest + 0.01f) {
            view->Dispose();
            return;
        }
    }
    if (start != view->Self().Position()) view->ShowText(start, text, sprite, scale, _variables.ScreenRect);
    _starts.Add({start, span, scale, now, now + FloatingTextFieldView::Seconds()});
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
