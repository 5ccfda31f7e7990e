#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "ui/view.h"

namespace Code {

/// Where a ground under bars ends over the board: a fade, or, where the board goes on under it, a rule and a soft
/// shadow that the ground casts on the board, so that it reads as a bar that the board passes under rather than as a
/// board cut short.
struct GroundEnd {
    Handle<Image> Fade;
    Handle<Image> Rule;
    Handle<Image> Shadow;
    /// The ground stands above the board, and ends at the fade's top; otherwise below it, and ends at its foot.
    bool Above = true;

    /// Lays the rule and the shadow over that fade, which the ground's colour tints, naming them after the ground:
    /// "TopRule" and "TopShadow" for "Top".
    static GroundEnd On(Handle<Image> fade, bool above, std::string_view ground);
    /// From none to fully under: the fade gives way to the rule and the shadow.
    void Show(float under) const;
};

}  // namespace Code
