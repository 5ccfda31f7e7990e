#include "ui/kit/tip_room.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace Code {
namespace {

/// Between a tip and what it keeps clear of, as a share of the screen's height.
constexpr float Gap = 0.008f;
// A tip moved off what is kept stands clear of it, as a card stands off the next: it reads as a word on the board
// rather than as a part of its top or foot row.
constexpr float KeptGap = 2.5f * Gap;

struct Keeper {
    Owner Owner;
    Function<std::optional<TipArea>()> Area;
};

Keeper& Installed() {
    static Static<Keeper> keeper;
    return *keeper;
}

}  // namespace

void TipRoom::KeepClear(Code::Owner owner, Function<std::optional<TipArea>()> area) {
    Installed() = {owner, std::move(area)};
}

std::optional<TipArea> TipRoom::Current() {
    Keeper& keeper = Installed();
    if (!keeper.Area || !keeper.Owner.IsAlive()) return std::nullopt;
    return keeper.Area();
}

Rect TipRoom::OnScreen(const Node& node) {
    const Node& root = Canvas::Above(node)->RootCanvas()->Self();
    const Rect world = node.WorldRect();
    const Vector2 size = world.Size / root.WorldScale();
    const Vector2 center = root.InverseTransformPoint(world.Center()) + root.Size() * root.Pivot();
    return Rect::Around(center / root.Size(), size / root.Size());
}

TipRoom::Spot TipRoom::Placed(float bottom, float height, float reach, float left, float right) {
    const std::optional<TipArea> area = Current();
    if (!area || area->Kept.Size.x <= 0 || area->Kept.Size.y <= 0) return {bottom};
    const Rect& kept = area->Kept;
    // One asked to stand, or to rise, into the bars or the icons under them stands still just below them instead.
    const bool lowered = bottom + height + reach > area->Ceiling - Gap;
    if (lowered) {
        bottom = area->Ceiling - Gap - height;
        reach = 0;
    }
    // One asked to stand in the bar at the foot, such as the strip under a field, stands on it instead.
    const bool raised = !lowered && area->Floor > 0 && bottom < area->Floor + Gap;
    if (raised) bottom = area->Floor + Gap;
    const bool covers =
        bottom < kept.Max().y && bottom + height + reach > kept.Min.y && left < kept.Max().x && right > kept.Min.x;
    if (!covers) return {bottom, lowered || raised};

    const float above = kept.Max().y + KeptGap;
    const float below = kept.Min.y - KeptGap - height;
    const bool fitsAbove = above + height <= area->Ceiling - Gap;
    const bool fitsBelow = below >= area->Floor + Gap;
    if (fitsAbove && fitsBelow) return {std::abs(above - bottom) <= std::abs(below - bottom) ? above : below, true};
    if (fitsAbove) return {above, true};
    if (fitsBelow) return {below, true};
    // Neither side holds it whole: it stands in the roomier one, against the bar there.
    const float roomAbove = area->Ceiling - kept.Max().y;
    const float roomBelow = kept.Min.y - area->Floor;
    return {roomAbove >= roomBelow ? area->Ceiling - Gap - height : area->Floor + Gap, true, true};
}

std::optional<float> TipRoom::OverBars(float bottom, float height, float left, float right, std::optional<Rect> beside,
                                       bool overFoot) {
    const std::optional<TipArea> area = Current();
    if (!area || area->Kept.Size.x <= 0 || area->Kept.Size.y <= 0) return std::nullopt;
    // What is kept shows only between the bars: past them, the bars' ground hides it.
    const float above = std::max({std::min(area->Kept.Max().y, area->Ceiling) + Gap, area->MarksTop.value_or(0) + Gap,
                                  area->OffersTop.value_or(0) + Gap});
    const float below = std::max(area->Kept.Min.y, area->Floor) - Gap - height;
    const bool fitsAbove = above + height <= area->Roof - Gap;
    const bool fitsBelow = below >= area->Base + Gap;
    // Where it would lie over `beside`, it stands by it instead; and it keeps off the foot's bar unless allowed.
    const auto settle = [&](float spot) -> std::optional<float> {
        const bool overBeside = beside && spot < beside->Max().y && spot + height > beside->Min.y &&
                                left < beside->Max().x && right > beside->Min.x;
        if (overBeside) {
            spot = beside->Center().y < area->Kept.Center().y ? beside->Max().y + Gap : beside->Min.y - Gap - height;
        }
        if (!overFoot && spot < area->Floor) return std::nullopt;
        return spot;
    };
    const bool aboveFirst = !fitsBelow || (fitsAbove && std::abs(above - bottom) <= std::abs(below - bottom));
    std::optional<float> spot;
    for (const bool upper : {aboveFirst, !aboveFirst}) {
        if (!(upper ? fitsAbove : fitsBelow)) continue;
        if ((spot = settle(upper ? above : below))) break;
    }
    return spot;
}

std::optional<TipRoom::Spot> TipRoom::AmongArrows(float bottom, float height, float left, float right) {
    const std::optional<TipArea> area = Current();
    if (!area || area->Arrows.IsEmpty()) return std::nullopt;
    const float lowest = area->Floor + Gap;
    const float highest = area->Ceiling - Gap - height;
    if (highest < lowest) return std::nullopt;
    // How much of the arrows a tip standing there hides, in shares of the screen.
    const auto hidden = [&](float at) {
        float covered = 0;
        for (const Rect& arrow : area->Arrows) {
            const float across = std::min(right, arrow.Max().x) - std::max(left, arrow.Min.x);
            const float up = std::min(at + height, arrow.Max().y) - std::max(at, arrow.Min.y);
            if (across > 0 && up > 0) covered += across * up;
        }
        return covered;
    };
    // Steps of a fifth of a percent of the screen find a hole as wide as the tip to within a pixel or two.
    constexpr float Step = 0.002f;
    constexpr float Alike = 1e-6f;
    std::optional<Spot> best;
    float least = 0;
    for (float at = lowest; at <= highest + Step / 2; at += Step) {
        const float spot = std::min(at, highest);
        const float covered = hidden(spot);
        const bool fewer = !best || covered < least - Alike;
        const bool nearer =
            best && covered <= least + Alike && std::abs(spot - bottom) < std::abs(best->Bottom - bottom);
        if (!fewer && !nearer) continue;
        best = Spot{spot, true, covered > Alike};
        least = covered;
    }
    return best;
}

std::optional<Vector2> TipRoom::OffArrows(Vector2 at, Vector2 size, float left, float right, bool overBars) {
    const std::optional<TipArea> area = Current();
    if (!area || area->Arrows.IsEmpty()) return std::nullopt;
    const float lowest = area->Floor + Gap;
    const float highest = (overBars ? area->Roof : area->Ceiling) - Gap - size.y;
    if (highest < lowest || right - left < size.x) return std::nullopt;
    // The bars' ground hides what of the arrows goes on under it above the ceiling: a tip over the bars there hides
    // none of them.
    List<Rect> arrows;
    for (const List<Rect>* cells : {&area->Arrows, &area->ArrowsAhead}) {
        for (const Rect& arrow : *cells) {
            if (arrow.Min.y < area->Ceiling) {
                arrows.Add(Rect::Between(arrow.Min, {arrow.Max().x, std::min(arrow.Max().y, area->Ceiling)}));
            }
        }
    }
    if (overBars) {
        for (const Rect& item : area->BarItems) arrows.Add(item);
    }
    // Distances are weighed in pixels, so that a step across counts as much as one up.
    const Vector2 screen = Screen::Size();
    const float across = screen.y > 0 ? screen.x / screen.y : 1;
    const float gapAcross = Gap / across;
    constexpr float Step = 0.002f;
    std::optional<Vector2> best;
    float nearest = 0;
    std::vector<std::pair<float, float>> taken;
    for (float step = lowest; step <= highest + Step / 2; step += Step) {
        const float y = std::min(step, highest);
        // The stretches across that the arrows of this band take, each with a gap beside it.
        taken.clear();
        for (const Rect& arrow : arrows) {
            if (arrow.Max().y + Gap <= y || arrow.Min.y - Gap >= y + size.y) continue;
            taken.emplace_back(arrow.Min.x - gapAcross, arrow.Max().x + gapAcross);
        }
        std::ranges::sort(taken);
        float from = left;
        const auto weigh = [&](float to) {
            if (to - from < size.x) return;
            const float x = std::clamp(at.x, from, to - size.x);
            const float off = std::hypot((x - at.x) * across, y - at.y);
            if (best && off >= nearest) return;
            best = Vector2(x, y);
            nearest = off;
        };
        for (const auto& [start, end] : taken) {
            weigh(std::min(start, right));
            from = std::max(from, end);
            if (from >= right) break;
        }
        weigh(right);
    }
    return best;
}

float TipRoom::Hidden(const Rect& tip) {
    const std::optional<TipArea> area = Current();
    if (!area) return 0;
    return Hidden(*area, tip, false);
}

// What of the arrows goes on under the bars' ground above the ceiling is hidden there already.
float TipRoom::Hidden(const TipArea& area, const Rect& tip, bool ahead) {
    float covered = 0;
    for (const List<Rect>* cells : {&area.Arrows, &area.ArrowsAhead}) {
        if (cells == &area.ArrowsAhead && !ahead) break;
        for (const Rect& arrow : *cells) {
            const float across = std::min(tip.Max().x, arrow.Max().x) - std::max(tip.Min.x, arrow.Min.x);
            const float up = std::min({tip.Max().y, arrow.Max().y, area.Ceiling}) - std::max(tip.Min.y, arrow.Min.y);
            if (across > 0 && up > 0) covered += across * up;
        }
    }
    return covered;
}

std::optional<Vector2> TipRoom::LeastOnArrows(Vector2 at, Vector2 size, float left, float right) {
    const std::optional<TipArea> area = Current();
    if (!area || area->Arrows.IsEmpty()) return std::nullopt;
    const float lowest = area->Floor + Gap;
    const float highest = area->Ceiling - Gap - size.y;
    if (highest < lowest || right - left < size.x) return std::nullopt;
    // Distances are weighed in pixels, so that a step across counts as much as one up.
    const Vector2 screen = Screen::Size();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    // Steps of a percent of the screen find the emptier stretches of a board; the finest holes are for OffArrows.
    constexpr float Step = 0.01f;
    constexpr float Alike = 1e-6f;
    std::optional<Vector2> best;
    float least = 0;
    float nearest = 0;
    for (float y = lowest; y <= highest + Step / 2; y += Step) {
        for (float x = left; x <= right - size.x + Step / 2; x += Step) {
            const Vector2 corner(std::min(x, right - size.x), std::min(y, highest));
            const float covered = Hidden(*area, Rect{corner, size}, true);
            const float off = std::hypot((corner.x - at.x) * aspect, corner.y - at.y);
            if (best && (covered > least + Alike || (covered > least - Alike && off >= nearest))) continue;
            best = corner;
            least = covered;
            nearest = off;
        }
    }
    return best;
}

std::optional<TipRoom::Fit> TipRoom::Shrunk(float height, float least, float under, std::optional<bool> side) {
    const std::optional<TipArea> area = Current();
    if (!area || area->Kept.Size.x <= 0 || area->Kept.Size.y <= 0 || height <= 0) return std::nullopt;
    const float above = area->Kept.Max().y + Gap;
    const float roomAbove = area->Ceiling - Gap - above;
    const float below = area->Floor + Gap + under;
    const float roomBelow = area->Kept.Min.y - Gap - below;
    const bool upper = side.value_or(roomAbove >= roomBelow);
    const float scale = std::min(1.0f, (upper ? roomAbove : roomBelow) / height);
    if (scale < least) return std::nullopt;
    return Fit{upper ? above : below, scale};
}

}  // namespace Code
