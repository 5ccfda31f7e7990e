#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/ui/image.h"
#include "ui/kit/box.h"
#include "ui/kit/theme.h"

namespace Code {

/// Small carets along the end of a view, each pointing out past it over a line of tiles that goes on there, so that a
/// board cut at that end reads at a glance as going on that way. They stand on the ground's end, clear of the last
/// line in view, whose arrows stay free to see and tap.
struct EdgeMarks {
    /// Holds the marks, over the image at whose outer edge they stand: a ground's fade, which begins where the ground
    /// ends.
    Handle<Node> Row;
    /// The way out of the view, one of the four: {0, 1} at the top, {-1, 0} at the left.
    Vector2 Outward{0, 1};

    /// The look's neutral blue, at full strength: a cue that a player notices at a glance, as every other pointer to
    /// something more is, rather than a faint hint that reads as part of the ground.
    static constexpr Color Tint = Theme::Blue;
    static constexpr float Strength = 1.0f;
    /// How much of the square that a mark is drawn in its caret fills across the way it points, and along it.
    static constexpr Vector2 Caret{0.68f, 0.38f};

    /// What the marks were last laid out for, shared by the copies as the row is: a frame that asks for the same marks
    /// in the same place on the window finds them in place.
    struct LaidOut {
        float Shown = 0;
        List<float> Along;
        float Size = 0;
        float Lift = 0;
        List<Vector2> Held;
        /// How far the lines of each mark reach along the edge, as asked.
        List<Vector2> Reach;
        /// What the arrows of each mark's lines leave clear inside the edge, as asked.
        List<Vector2> Clear;
        Rect Local;
        /// Three corners of the row on the window, which fix where all of it lies there.
        std::array<Vector2, 3> OnScreen{};
        /// None until they have been laid out.
        int Marks = -1;
        /// Those on show, the first of them.
        int Needed = 0;
        /// The places of those on show, and how far their lines reach, kept with their room for the next layout.
        List<float> ShownAt;
        List<Vector2> ReachOf;
        List<Vector2> ClearOf;
    };
    std::shared_ptr<LaidOut> Laid = std::make_shared<LaidOut>();

    /// Marks named after the edge: "TopMarks" for "Top".
    static EdgeMarks On(Kit::Box edge, Vector2 outward, std::string_view name);
    /// A mark at each of those places along the edge, window pixels across it from the left or up it from the bottom,
    /// that shows as much as `shown`, from none to fully, drawn in a square of that side and with its middle that far
    /// out from the edge, in canvas units; those not needed now, or that would stand past the edge's ends, hide. One
    /// whose caret would reach into a span of `held`, window pixels along the edge where something stands right
    /// beyond it, has its middle `heldLift` out instead, drawn in a square of `heldSize` where that is given; unless
    /// `reach` gives the span along the edge of the lines that each mark stands for: then it stands beside that span,
    /// over its own lines and on the window, nearest to its place, as the others do. Where they leave no room there,
    /// it stands under the span, at its own size, in the room that `clear` gives for it, window pixels across the edge
    /// from the view's end in to the nearest arrow of its lines, where that holds it (a span that lies out past the
    /// edge holds nothing); else at `heldLift` in a square of `heldSize`, as one held without `reach`, but as far off
    /// the middle of each span of `held` as its lines let it stand. Without `clear` it hides there.
    void Show(float shown, const List<float>& along, float size, float lift, const List<Vector2>& held = {},
              float heldLift = 0, std::optional<float> heldSize = std::nullopt, const List<Vector2>& reach = {},
              const List<Vector2>& clear = {}) const;
};

/// The places along each end of a view, in window pixels, of the lines of tiles that go on past it: the columns at the
/// top and the bottom, across from the left; the rows at the sides, up from the bottom.
struct LinesAlongEdges {
    List<float> Top;
    List<float> Bottom;
    List<float> Left;
    List<float> Right;
};

}  // namespace Code
