/*
 * Fits a node to the screen's safe area through anchors set once on waking, then narrows it
 * through its size delta on each late update, so that it follows its parent's width.
 */
#include "ui/kit/safe_area.h"

#include <cmath>

#include "engine/render/screen.h"

namespace Code {

void SafeArea::Awake() {
    if (EditorOnly) return;
    const Rect area = Area();
    const Vector2 min = area.Min / Screen::Size(), max = area.Max() / Screen::Size();
    Self().SetAnchors({min.x, Bottom ? min.y : 0}, {max.x, Top ? max.y : 1});
    LimitWidth();
    if (Logging) {
        Log::Info(Format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                         Self().Name, area.Min.x, area.Min.y, area.Width(), area.Height(), Screen::Width(),
                         Screen::Height()));
    }
}

void SafeArea::LateUpdate() {
    LimitWidth();
}

void SafeArea::LimitWidth() {
    const Handle<Node> parent = Self().Parent();
    if (Widest <= 0 || !parent) return;
    const float room = parent->Width() * (Self().AnchorMax().x - Self().AnchorMin().x);
    // The size delta counts from the anchors' span, so a width of 800 in a room of 1000 needs
    // -200.
    const float inset = std::max(0.f, room - LimitedWidth(room, Widest, Step, Steps));
    if (Self().SizeDelta().x != -inset) Self().SetSizeDelta({-inset, Self().SizeDelta().y});
}

float SafeArea::LimitedWidth(float room, float widest, float step, int steps) {
    // Only whole steps that fit are added: room 1000, widest 600, step 150 and 5 steps give 900.
    if (step > 0 && room > widest) widest += step * std::min<float>(steps, std::floor((room - widest) / step));
    return std::min(room, widest);
}

Rect SafeArea::Area() const {
    const Vector2 screen = Screen::Size();
    Vector2 min = Screen::SafeArea().Min, max = Screen::SafeArea().Max();
    if (BetterSafeArea) {
        // Here `min.y` is itself the bottom inset, so 40 becomes 20; a top inset of 100 becomes
        // 71.5.
        min.y -= min.y * BottomGrowFactor;
        max.y += (screen.y - max.y) * TopGrowFactor;
    }
    return Rect::Between({ConformX ? min.x : 0, ConformY ? min.y : 0},
                         {ConformX ? max.x : screen.x, ConformY ? max.y : screen.y});
}

}  // namespace Code
