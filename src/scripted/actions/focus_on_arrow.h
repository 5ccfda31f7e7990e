#pragma once

#include "scripted/scriptable_action.h"

namespace Code {

/// Moves the camera to a cell.
// UNFINISHED: its record and its action
struct FocusOnArrow : IScriptableActionData {
    Vector2Int Position{0, 0};
};

}  // namespace Code
