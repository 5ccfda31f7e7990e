#pragma once

#include "scripted/scriptable_action.h"

namespace Code {

/// Waits until the player taps an arrow.
// UNFINISHED: its record and its action
struct TapArrow : IScriptableActionData {
    Vector2Int Pos{0, 0};
};

}  // namespace Code
