#include "ui/kit/edge_marks.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"
#include "ui/kit/kit.h"

namespace Code {

namespace {

// The middle of the stretch between two of those spans, nearest to `place` within `lowest` and `highest`, that is at
// least `least` wide.
std::optional<float> Between(const List<Vector2>& spans, float place, float least, float lowest, float highest) {
    std::optional<float> nearest;
    for (const Vector2 one : spans) {
        const float from = std::max(one.x, one.y);
        // The nearest span that begins past this one's end.
        std::optional<float> to;
        for (const Vector2 other : spans) {
            const float begins = std::min(other.x, other.y);
            if (begins >= from && (!to || begins < *to)) to = begins;
        }
        if (!to || *to - from < least) continue;
        const float middle = (from + *to) / 2;
        if (middle < lowest || middle > highest) continue;
        if (!nearest || std::abs(middle - place) < std::abs(*nearest - place)) nearest = middle;
    }
    return nearest;
}

// The place within `lowest` and `highest` that lies farthest from the middle of every one of those spans, `place`
// itself where nothing lies farther.
float OffMiddles(const List<Vector2>& spans, float place, float lowest, float highest) {
    if (spans.IsEmpty() || lowest > highest) return place;
    const auto middleOf = [](Vector2 span) { return (span.x + span.y) / 2; };
    const auto clearance = [&](float at) {
        float least = std::numeric_limits<float>::max();
        for (const Vector2 span : spans) least = std::min(least, std::abs(at - middleOf(span)));
        return least;
    };
    // A hair farther is no reason to move it.
    constexpr float Hair = 0.5f;
    float best = std::clamp(place, lowest, highest);
    const auto weigh = [&](float at) {
        if (at >= lowest && at <= highest && clearance(at) > clearance(best) + Hair) best = at;
    };
    // The farthest lies at an end of the stretch, or halfway between two neighbouring middles within it.
    weigh(lowest);
    weigh(highest);
    for (const Vector2 one : spans) {
        std::optional<float> next;
        for (const Vector2 other : spans) {
            if (middleOf(other) > middleOf(one) && (!next || middleOf(other) < *next)) next = middleOf(other);
        }
        if (next) weigh((middleOf(one) + *next) / 2);
    }
    return best;
}

}  // namespace

EdgeMarks EdgeMarks::On(Kit::Box edge, Vector2 outward, std::string_view name) {
    const auto row = Kit::Group(edge, std::string(name) + "Marks").Fill();
    return {row, outward};
}

void EdgeMarks::Show(float shown, const List<float>& along, float size, float lift, const List<Vector2>& held,
                     float heldLift, std::optional<float> heldSize, const List<Vector2>& reach,
                     const List<Vector2>& clear) const {
    // Most frames of most boards mark nothing: the row goes at once, and lays out no mark.
    Row->SetActive(shown > 0);
    if (shown <= 0) return;
    // An end that has just come into view has no lines past it: its marks fade out where they stood.
    if (along.Count() == 0) {
        for (int index = 0; index < Row->ChildCount(); ++index) {
            Row->Child(index).Get<Image>()->Color = Tint.WithAlpha(Strength * shown);
        }
        Laid->Marks = -1;
        return;
    }
    const bool upright = Outward.x == 0;
    const int axis = upright ? 0 : 1;
    const Rect rect = Row->LocalRect();
    // From the middle to the outer side, in the row's own space, and that side on the window.
    const Vector2 out = Outward * rect.Size / 2.0f;
    const Vector2 side = ScreenSpace::FromLocal(*Row, rect.Center() + out);
    const Vector2 first = ScreenSpace::FromLocal(*Row, rect.Min);
    const Vector2 last = ScreenSpace::FromLocal(*Row, rect.Max());
    // A board that stays where it was, as one at play, asks for the same marks frame after frame, or only for more or
    // less of them as they fade in or out.
    LaidOut& laid = *Laid;
    const std::array<Vector2, 3> onScreen{side, first, last};
    if (laid.Marks == Row->ChildCount() && laid.Size == size && laid.Lift == lift && laid.Local == rect &&
        laid.OnScreen == onScreen && laid.Along == along && laid.Held == held && laid.Reach == reach &&
        laid.Clear == clear) {
        if (std::exchange(laid.Shown, shown) == shown) return;
        for (int index = 0; index < laid.Needed; ++index) {
            Row->Child(index).Get<Image>()->Color = Tint.WithAlpha(Strength * shown);
        }
        return;
    }
    // Along the edge, a mark stays within its ends, by half its caret.
    const float low = first[axis];
    const float high = last[axis];
    const float half = (high - low) / rect.Size[axis] * size * Caret.x / 2;
    List<float>& shownAt = laid.ShownAt;
    shownAt.Clear();
    for (const float at : along) {
        if (at - half >= std::min(low, high) && at + half <= std::max(low, high)) shownAt.Add(at);
    }
    const int needed = shownAt.Count();
    // What each mark on show stands for, as far along the edge as its lines reach.
    List<Vector2>& reachOf = laid.ReachOf;
    List<Vector2>& clearOf = laid.ClearOf;
    reachOf.Clear();
    clearOf.Clear();
    for (int index = 0; index < along.Count(); ++index) {
        const float at = along[index];
        if (at - half < std::min(low, high) || at + half > std::max(low, high)) continue;
        if (reach.Count() == along.Count()) reachOf.Add(reach[index]);
        if (clear.Count() == along.Count()) clearOf.Add(clear[index]);
    }
    // How deep a caret of that size stands across the edge, with a hairline's clearance each way, in window pixels.
    const float pixels = std::abs(high - low) / rect.Size[axis];
    constexpr float Clearance = 8;
    const float deep = pixels * (size * Caret.y + 2 * Clearance);
    // Which way is in across the edge on the window: a room that lies the other way is none.
    const float inward = ScreenSpace::FromLocal(*Row, rect.Center())[1 - axis] < side[1 - axis] ? -1.0f : 1.0f;
    // The caret points right; a quarter turn takes it up, and so on round.
    const float turn = upright ? (Outward.y > 0 ? 90.0f : -90.0f) : (Outward.x > 0 ? 0.0f : 180.0f);
    while (Row->ChildCount() < needed) {
        const auto mark = Kit::Icon(Row, "glyph/caret-right-fill", size, Tint).Floating();
        mark->Self().SetLocalRotation(turn);
    }
    for (int index = 0; index < Row->ChildCount(); ++index) {
        Node& mark = Row->Child(index);
        const bool on = index < needed;
        mark.SetActive(on);
        if (!on) continue;
        mark.Get<Image>()->Color = Tint.WithAlpha(Strength * shown);
        const auto heldAt = [&](float place) {
            return std::any_of(held.begin(), held.end(), [&](Vector2 span) {
                return place + half > std::min(span.x, span.y) && place - half < std::max(span.x, span.y);
            });
        };
        float place = shownAt[index];
        bool isHeld = heldAt(place);
        if (isHeld && index < reachOf.Count()) {
            // Beside the nearest end of a span that holds it, within its own lines and the edge's ends.
            const Vector2 lines = reachOf[index];
            const float lowest = std::max({std::min(lines.x, lines.y), std::min(low, high), 0.0f}) + half;
            const float highest =
                std::min({std::max(lines.x, lines.y), std::max(low, high), static_cast<float>(Screen::Size().x)}) -
                half;
            // A hair past the span's end, so that the caret stands beside it rather than just within.
            constexpr float Hair = 0.01f;
            std::optional<float> nearest;
            for (const Vector2 span : held) {
                for (const float beside :
                     {std::min(span.x, span.y) - half - Hair, std::max(span.x, span.y) + half + Hair}) {
                    if (beside < lowest || beside > highest || heldAt(beside)) continue;
                    if (!nearest || std::abs(beside - place) < std::abs(*nearest - place)) nearest = beside;
                }
            }
            if (nearest) {
                place = *nearest;
                isHeld = false;
            } else if (index < clearOf.Count()) {
                // Where its lines leave no room beside it, it stands under it, clear of its foot, in what the arrows
                // of its lines leave free inside the edge, as where the picture narrows there, so that nothing that
                // goes on under the band goes unmarked.
                const Vector2 room = clearOf[index];
                if ((room.y - room.x) * inward >= deep) {
                    const float middle = (room.x + room.y) / 2;
                    const Vector2 point = upright ? Vector2(place, middle) : Vector2(middle, place);
                    const Vector2 at = ScreenSpace::ToLocal(*Row, point) - rect.Center();
                    Kit::Place(mark).Size(size).At(at.x, at.y);
                    continue;
                }
                // Else in the middle of a stretch between two spans over its lines, where a third of its width is
                // free: it reaches into the room kept about each by no more than a third of its width, short of what
                // the room keeps clear, and reads as the tail of neither. Where there is none, on the rim at its
                // smaller size, as far off the middle of each span as its lines let it stand: right under a
                // countdown's middle, the small blue caret still reads as the blue pill's tail, and over its line's
                // middle it sits on the head of the arrow there.
                if (const std::optional<float> between = Between(held, place, 2 * half / 3, lowest, highest)) {
                    place = *between;
                    isHeld = false;
                } else {
                    const float heldHalf = half * heldSize.value_or(size) / size;
                    place = OffMiddles(held, place, lowest - half + heldHalf, highest + half - heldHalf);
                }
            } else {
                // Where nothing says what lies inside the edge there, it stands down: a small caret on the rim might
                // sit on an arrow's head.
                mark.SetActive(false);
                continue;
            }
        }
        const Vector2 point = upright ? Vector2(place, side.y) : Vector2(side.x, place);
        const Vector2 from = ScreenSpace::ToLocal(*Row, point) - rect.Center();
        const Vector2 at =
            (upright ? Vector2(from.x, out.y) : Vector2(out.x, from.y)) + Outward * (isHeld ? heldLift : lift);
        Kit::Place(mark).Size(isHeld ? heldSize.value_or(size) : size).At(at.x, at.y);
    }
    laid.Shown = shown;
    laid.Along = along;
    laid.Size = size;
    laid.Lift = lift;
    laid.Held = held;
    laid.Reach = reach;
    laid.Clear = clear;
    laid.Local = rect;
    laid.OnScreen = onScreen;
    laid.Marks = Row->ChildCount();
    laid.Needed = needed;
}

}  // namespace Code
