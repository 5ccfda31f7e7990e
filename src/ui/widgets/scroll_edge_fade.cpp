/*
 * Each late update recolours the images at the top and bottom of a scroll view so that its content
 * melts into the ground behind, the more strongly the more of it lies hidden past that end.
 */
#include "ui/widgets/scroll_edge_fade.h"

namespace Code {

Color ScrollEdgeFade::GroundAt(float y) const {
    if (!Ground) return Color::Clear();
    const Image& ground = *Ground;
    if (!ground.Gradient) return ground.Color;
    const Rect area = ground.Self().WorldRect();
    const float down = area.Height() > 0 ? (area.Max().y - y) / area.Height() : 0;
    return Lerp(ground.Gradient->TopLeft, ground.Gradient->BottomLeft, down) * ground.Color;
}

void ScrollEdgeFade::LateUpdate() {
    if (!Scroll || !Scroll->Content) return;
    const Rect view = Scroll->Self().WorldRect(), content = Scroll->Content->WorldRect();
    if (Top) Shade(*Top, content.Max().y - view.Max().y, true);
    if (Bottom) Shade(*Bottom, view.Min.y - content.Min.y, false);
}

void ScrollEdgeFade::Shade(Image& fade, float hidden, bool fromTop) const {
    const Rect area = fade.Self().WorldRect();
    // For a fade 80 high, 20 units of hidden content give 0.25 and 80 or more give 1; content that
    // stops short of the edge gives 0.
    const float strength = area.Height() > 0 ? std::clamp(hidden / area.Height(), 0.f, 1.f) : 0;
    const Color edge = GroundAt(fromTop ? area.Max().y : area.Min.y).WithAlpha(strength);
    const Color inner = GroundAt(fromTop ? area.Min.y : area.Max().y).WithAlpha(0);
    fade.Color = Color::White();
    fade.Gradient = fromTop ? CornerColors::Vertical(edge, inner) : CornerColors::Vertical(inner, edge);
}

}  // namespace Code
