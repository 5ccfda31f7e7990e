#include "ui/kit/scroll_edge_fade.h"

#include <limits>

#include "engine/ui/canvas_group.h"

namespace Code {

Color ScrollEdgeFade::GroundAt(float y) const {
    if (!Ground) return PlainGround;
    const Image& ground = *Ground;
    if (!ground.Gradient) return ground.Color;
    const Rect area = ground.Self().WorldRect();
    const float down = area.Height() > 0 ? (area.Max().y - y) / area.Height() : 0;
    return Lerp(ground.Gradient->TopLeft, ground.Gradient->BottomLeft, down) * ground.Color;
}

void ScrollEdgeFade::LateUpdate() {
    if (!Scroll || !Scroll->Content) return;
    // What is placed past the content's own ends runs on past the view as well.
    const Rect content = Scroll->Content->WorldRect();
    const bool rowsOnly =
        FromRows && Scroll->Content->Children().Any([](const Node* row) { return row->ActiveSelf(); });
    float top = rowsOnly ? -std::numeric_limits<float>::infinity() : content.Max().y;
    float bottom = rowsOnly ? std::numeric_limits<float>::infinity() : content.Min.y;
    // Across, only what stands in the row counts: the row's padding past its last card hides nothing, and would shade
    // a card that stands whole at the edge.
    float left = std::numeric_limits<float>::infinity(), right = -left;
    for (const Node* child : Scroll->Content->Children()) {
        if (!child->ActiveSelf()) continue;
        const Rect area = child->WorldRect();
        top = std::max(top, area.Max().y);
        bottom = std::min(bottom, area.Min.y);
        left = std::min(left, area.Min.x);
        right = std::max(right, area.Max().x);
    }
    // A shade may stand inside the list's edge, along a row pinned there: it measures from its own outer edge.
    if (Top) {
        const float edge = Top->Self().WorldRect().Max().y;
        Shade(*Top, TopCover.Get(), TopGuard.Get(), OverCutRowsOnly ? CutPast(edge, true) : top - edge, true,
              TopLength);
    }
    if (Bottom) {
        const float edge = Bottom->Self().WorldRect().Min.y;
        Shade(*Bottom, BottomCover.Get(), BottomGuard.Get(), OverCutRowsOnly ? CutPast(edge, false) : edge - bottom,
              false, BottomLength);
    }
    if (TopRowFade > 0 || BottomRowFade > 0) FadeCutRows();
    if (Left) {
        const float edge = Left->Self().WorldRect().Min.x;
        ShadeSide(*Left, CutCardsOnly ? CutAcross(edge, true) : edge - left, true);
    }
    if (Right) {
        const float edge = Right->Self().WorldRect().Max().x;
        ShadeSide(*Right, CutCardsOnly ? CutAcross(edge, false) : right - edge, false);
    }
}

float ScrollEdgeFade::CutAcross(float edge, bool fromLeft) const {
    float hidden = 0;
    for (const Node* child : Scroll->Content->Children()) {
        if (!child->ActiveSelf()) continue;
        const Rect area = child->WorldRect();
        if (area.Min.x < edge && edge < area.Max().x)
            hidden = std::max(hidden, fromLeft ? edge - area.Min.x : area.Max().x - edge);
    }
    return hidden;
}

namespace {

/// A cut row's shade is whole once a sixth of the length of the shade lies past the edge, or still shows within it.
constexpr float CutRowSteepness = 3;

}  // namespace

float ScrollEdgeFade::CutPast(float edge, bool fromTop) const {
    float past = 0;
    for (const Node* row : Scroll->Content->Children()) {
        if (!row->ActiveSelf()) continue;
        const Rect area = row->WorldRect();
        const float beyond = fromTop ? area.Max().y - edge : edge - area.Min.y;
        const float shown = fromTop ? edge - area.Min.y : area.Max().y - edge;
        if (beyond > 0 && shown > 0) past = std::max(past, CutRowSteepness * std::min(beyond, shown));
    }
    return past;
}

void ScrollEdgeFade::Shade(Image& fade, Image* cover, Image* guard, float hidden, bool fromTop, float length) const {
    Node& node = fade.Self();
    const float scale = node.WorldScale().y;
    const float hiddenUnits = scale > 0 ? std::max(0.f, hidden) / scale : 0;
    if (length > 0) {
        // Nothing is shaded while nothing runs on past it: the shade then keeps its whole length, unseen.
        const float reach = hiddenUnits > 0 && !FromRows ? std::min(2 * hiddenUnits, length) : length;
        if (node.Height() != reach) node.SetHeight(reach);
        if (cover && cover->Self().Height() != reach / 2) cover->Self().SetHeight(reach / 2);
    }
    // The shade is whole at its edge as soon as the list runs on past its outer part, so a row cut there never shows.
    const float outer = length > 0 ? (cover ? length / 2 : length) : (cover ? cover->Self().Height() : node.Height());
    const float strength = outer > 0 ? std::clamp(hiddenUnits / outer, 0.f, 1.f) : 0;
    const auto ramp = [&](Image& image) {
        const Rect span = image.Self().WorldRect();
        const Color edge = GroundAt(fromTop ? span.Max().y : span.Min.y).WithAlpha(strength);
        const Color inner = GroundAt(fromTop ? span.Min.y : span.Max().y).WithAlpha(0);
        image.Color = Color::White();
        image.Gradient = fromTop ? CornerColors::Vertical(edge, inner) : CornerColors::Vertical(inner, edge);
    };
    // Over the outer part the cover's ramp lies on the shade's own, which keeps that part covered and eases out of it.
    ramp(fade);
    if (cover) ramp(*cover);
    if (guard) {
        const float coverLength = cover ? cover->Self().Height() : 0;
        const float outerEdge = fromTop ? node.WorldRect().Max().y : node.WorldRect().Min.y;
        const float band = std::max(HiddenOverHalf(strength, node.Height(), coverLength),
                                    HiddenRowsDepth(outerEdge, fromTop, strength, node.Height(), coverLength));
        if (guard->Self().Height() != band) guard->Self().SetHeight(band);
    }
}

float ScrollEdgeFade::Shown(float strength, float length, float coverLength, float depth) {
    // Each ramp fades out from the strength at the edge to nothing at its end; past the edge nothing shows at all.
    if (depth < 0) return 1;
    const auto ramp = [&](float span) { return span > 0 ? strength * std::max(0.f, 1 - depth / span) : 0.f; };
    return 1 - (1 - ramp(length)) * (1 - ramp(coverLength));
}

float ScrollEdgeFade::HiddenOverHalf(float strength, float length, float coverLength) {
    if (Shown(strength, length, coverLength, 0) <= 0.5f) return 0;
    // It thins out steadily inward: halve the way between a depth still hidden over half and one no longer.
    float hidden = 0, seen = std::max(length, coverLength);
    for (int step = 0; step < 20; ++step) {
        const float depth = (hidden + seen) / 2;
        (Shown(strength, length, coverLength, depth) > 0.5f ? hidden : seen) = depth;
    }
    return hidden;
}

float ScrollEdgeFade::HiddenRowsDepth(float outerEdge, bool fromTop, float strength, float length,
                                      float coverLength) const {
    const float scale = Scroll->Content->WorldScale().y;
    if (scale <= 0 || strength <= 0) return 0;
    // A row is out of reach whole once the shade and the edge hide more than half of it, though its inner part may
    // still stand clear of the band where the touch point alone is hidden over half.
    float deepest = 0;
    for (const Node* row : Scroll->Content->Children()) {
        if (!row->ActiveSelf()) continue;
        const Rect area = row->WorldRect();
        // Depths in from the shade's outer edge, in units.
        const float outer = (fromTop ? outerEdge - area.Max().y : area.Min.y - outerEdge) / scale;
        const float inner = (fromTop ? outerEdge - area.Min.y : area.Max().y - outerEdge) / scale;
        if (inner <= deepest || inner > length || inner - outer <= 0) continue;
        constexpr int Samples = 24;
        float hidden = 0;
        for (int i = 0; i < Samples; ++i) {
            const float depth = outer + (inner - outer) * (static_cast<float>(i) + 0.5f) / Samples;
            hidden += Shown(strength, length, coverLength, depth);
        }
        if (hidden > Samples / 2.f) deepest = inner;
    }
    return deepest;
}

void ScrollEdgeFade::FadeCutRows() const {
    const Rect view = Scroll->Self().WorldRect();
    const float top = view.Max().y, bottom = view.Min.y;
    const float scale = Scroll->Content->WorldScale().y;
    // How much of a row lies past an edge, in units, a rounding of its place aside; and how it fades for it.
    const auto cut = [scale](float past) { return scale > 0 ? std::max(0.f, past / scale - 0.5f) : 0; };
    const auto fade = [](float hidden, float length) {
        return length > 0 ? std::clamp(1 - hidden / length, 0.f, 1.f) : 1.f;
    };
    for (Node* row : Scroll->Content->Children()) {
        if (!row->ActiveSelf()) continue;
        const Rect area = row->WorldRect();
        float alpha = area.Min.y >= top ? 0.f : 1.f;
        alpha *= fade(cut(area.Max().y - top), TopRowFade);
        alpha *= fade(cut(bottom - area.Min.y), BottomRowFade);
        Handle<CanvasGroup> group = row->Get<CanvasGroup>();
        if (!group) {
            if (alpha >= 1) continue;
            group = row->Add<CanvasGroup>();
        }
        group->Alpha = alpha;
        // What cannot be seen cannot be touched either.
        group->BlocksRaycasts = alpha > 0.5f;
    }
}

void ScrollEdgeFade::ShadeSide(Image& fade, float hidden, bool fromLeft) const {
    const Rect area = fade.Self().WorldRect();
    const float strength = area.Width() > 0 ? std::clamp(hidden / area.Width(), 0.f, 1.f) : 0;
    const Color top = GroundAt(area.Max().y), bottom = GroundAt(area.Min.y);
    const Color outerTop = top.WithAlpha(strength), outerBottom = bottom.WithAlpha(strength);
    const Color innerTop = top.WithAlpha(0), innerBottom = bottom.WithAlpha(0);
    fade.Color = Color::White();
    fade.Gradient = fromLeft ? CornerColors{outerTop, outerBottom, innerTop, innerBottom}
                             : CornerColors{innerTop, innerBottom, outerTop, outerBottom};
}

}  // namespace Code
