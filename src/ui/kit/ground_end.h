#pragma once

#include <string_view>

#include "engine/ui/image.h"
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

    /// Lays the shadow over that fade, which the ground's colour tints, naming it after the ground: "TopShadow" for
    /// "Top".
    static GroundEnd On(Handle<Image> fade, bool above, std::string_view ground);
    /// From none to fully under: the shadow comes in over the fade, which stays.
    void Show(float under) const;
};

}  // namespace Code
