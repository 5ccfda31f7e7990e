#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/prelude.h"

namespace Code::InputUtils {

inline bool IsPressed() {
    return Input::TouchCount() > 0;
}

/// Of the first finger; zero when there is none.
inline Vector2 GetScreenTouchPosition() {
    return IsPressed() ? Input::GetTouch(0).Position : Vector2(0);
}

/// The same as a viewport point.
inline Vector2 GetCameraPosition(const Camera& camera) {
    return camera.ScreenToViewportPoint(GetScreenTouchPosition());
}

}  // namespace Code::InputUtils
