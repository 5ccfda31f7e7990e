#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "ui/kit/edge_marks.h"
#include "ui/view.h"

namespace Code {

/// Where a ground under bars ends over the board: a fade into the ground, as at the board's sides, so that a row that
/// goes on under the ground fades out rather than being cut on a straight line; where the board goes on under it, a
/// soft shadow that the ground casts on the board shows too, so that it reads as a bar that the board passes under.
struct GroundEnd {
    Handle<Image> Fade;
    Handle<Image> Shadow;
    /// The ground stands above the board, and ends at the fade's top; otherwise below it, and ends at its foot.
    bool Above = true;
    /// The share of a line of tiles, a row or a column, over which a board that goes on past an edge fades out there:
    /// its outer rim and the tips of its arrows at most, so that the line reads whole beside the ground, not half under
    /// it, while the shadow and the carets say that the board goes on.
    static constexpr float LineShare = 0.25f;
    /// The fade's own depth, in canvas units, over a board shown whole.
    float Depth = 0;
    /// Over the columns that go on under the ground, at its end.
    EdgeMarks Marks;

    /// Lays the shadow and the marks over that fade, which the ground's colour tints, naming them after the ground:
    /// "TopShadow" and "TopMarks" for "Top".
    static GroundEnd On(Handle<Image> fade, bool above, std::string_view ground);
    /// From none to fully under: the shadow comes in over the fade, which stays, and the fade reaches over the outer
    /// rim of a row of tiles that tall, in canvas units, deeper or shallower than its own depth, so that the last row
    /// in view reads whole while it plainly goes on under the ground. Gives how much deeper than its own the fade
    /// stands now, less than none where it stands shallower, which a ground that holds the fade within it grows by.
    float Show(float under, float row = 0) const;
    /// Marks, as much as `shown`, the columns at those places across the window, whose tiles go on under the ground,
    /// by carets at the ground's end, over the rim of the row in view there, which the fade hides, and clear of its
    /// arrows, with its rows that tall in canvas units. Where something stands right on the ground's end, at those
    /// spans across the window, a caret keeps off it: where `reach` gives how far across the window the columns of
    /// each caret reach, beside it over them; where they do not reach past it, under it in the room that `clear` gives
    /// for each, from the ground's end in to the nearest arrow of its columns, else within the rim, as far off the
    /// middle of what stands there as its columns let it, or nowhere without `clear`; without `reach`, within the rim.
    void Mark(float shown, const List<float>& along, float row, const List<Vector2>& held = {},
              const List<Vector2>& reach = {}, const List<Vector2>& clear = {}) const;
};

}  // namespace Code
