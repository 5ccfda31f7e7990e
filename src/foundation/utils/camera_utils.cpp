/*
 * Derives a camera's shift and size from the gaps between the picture's edges and the view's.
 */
#include "foundation/utils/camera_utils.h"

namespace Code::CameraUtils {

CameraFit GetPositionAndSize(const Rect& levelImage, const Rect& cameraRect, float cameraSize) {
    const Vector2 gapBefore = glm::max(levelImage.Min - cameraRect.Min, 0.0f);
    const Vector2 gapAfter = glm::max(cameraRect.Max() - levelImage.Max(), 0.0f);
    const Vector2 shift = gapBefore - gapAfter;
    if (levelImage.Width() > cameraRect.Width() && levelImage.Height() > cameraRect.Height()) return {shift, 0};

    // The larger ratio covers both axes: a 10 by 6 view on an 8 by 6 picture gives 1.25, and size
    // 5 becomes 4.
    const float zoom = std::max(cameraRect.Width() / levelImage.Width(), cameraRect.Height() / levelImage.Height());
    const bool framed = (gapBefore.x > 0 && gapAfter.x > 0) || (gapBefore.y > 0 && gapAfter.y > 0);
    return {framed ? Vector2(0) : shift / zoom * 0.5f, cameraSize / zoom};
}

}  // namespace Code::CameraUtils
