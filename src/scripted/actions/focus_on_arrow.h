#pragma once

#include "scripted/scriptable_action.h"

namespace Code {

/// Moves the camera to a cell.
struct FocusOnArrow : IScriptableActionData {
    /// How long the camera takes to come to a focus.
    static constexpr float GlideSeconds = 1.2f;

    Vector2Int Position{0, 0};

    RECORD(Position);
};

}  // namespace Code
