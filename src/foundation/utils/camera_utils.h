#pragma once

#include "foundation/prelude.h"

namespace Code::CameraUtils {

struct CameraFit {
    Vector2 Offset{0, 0};
    /// 0 for no zoom.
    float NewSize = 0;
};

/// How to move and zoom a camera so that the level's picture leaves no gap in its view.
CameraFit GetPositionAndSize(const Rect& levelImage, const Rect& cameraRect, float cameraSize);

}  // namespace Code::CameraUtils
