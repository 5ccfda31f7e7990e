#pragma once

#include "scripted/actions/tutorial_action.h"

namespace Code {

/// Points at an arrow and waits for its tap. When the arrow is gone or blocked, the nearest free one stands in.
struct TapArrow : LoggedActionData {
    /// Aims at the cell that the hint booster showed last, if there is one.
    bool UseLastHintPos = false;
    Vector2Int Pos{0, 0};
    /// Any arrow may be tapped, and the first that flies counts.
    bool AllowSuccessClickOnAnyArrow = false;
    bool ChooseAnyFreeArrowIfBaseIsBusy = false;

    RECORD(UseLastHintPos, Pos, AllowSuccessClickOnAnyArrow, ChooseAnyFreeArrowIfBaseIsBusy);
};

}  // namespace Code
