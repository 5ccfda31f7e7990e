#pragma once

#include "scripted/scriptable_action.h"

namespace Code {

/// Moves the camera to a cell.
struct FocusOnArrow : IScriptableActionData {
    Vector2Int Position{0, 0};

    RECORD(Position);
};

}  // namespace Code
