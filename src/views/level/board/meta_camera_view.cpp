/*
 * Adds an orthographic camera, zooms it by tween and turns viewport points into board cells. Build
 * has to run before the size, tween and cell methods, which all go through the camera it adds.
 */
#include "views/level/board/meta_camera_view.h"

#include "foundation/scenes/scene_view.h"
#include "levels/position_extensions.h"
#include "ui/kit/theme.h"
#include "ui/widgets/ui_utils.h"

namespace Code {

REGISTER_SCENE_VIEW(MetaCameraView, SceneRoot::World, 0);

void MetaCameraView::Build() {
    _pictureCamera = Self().AddChild("PictureCamera").Add<Camera>();
}

// The view is twice the size in cells, so this size makes one cell exactly a touch target tall: a
// 2000-unit canvas with 100-unit targets gives 10, or 20 cells.
float MetaCameraView::PictureMaxScale() const {
    return CanvasHeight() / (2 * Theme::TouchSize);
}

float MetaCameraView::CanvasHeight() {
    return UiUtils::CanvasSize().y;
}

Tween MetaCameraView::TweenCameraSize(float size, float duration) {
    return Tweens::Property(this, &MetaCameraView::CameraSize, &MetaCameraView::SetCameraSize, size, duration);
}

// Size and position are read once, here, so the start size must not be zero. Going from 6 to 12
// about x = 10 with the camera at 4 ends at 10 - 6 * 2 = -2.
Tween MetaCameraView::TweenCameraSizeAbout(Vector2 point, float size, float duration) {
    const float from = CameraSize();
    const Vector2 start = PictureCameraTransform().Position();
    const Handle<MetaCameraView> self(this);
    return Tweens::Value(this, from, size, duration, [self, point, start, from](float now) {
        if (!self) return;
        self->SetCameraSize(now);
        // The point keeps its offset from the camera in units of the camera's size.
        self->PictureCameraTransform().SetPosition(point - (point - start) * (now / from));
    });
}

Vector2Int MetaCameraView::CellAt(Vector2 viewportPoint) const {
    return PositionExtensions::RoundToCell(_pictureCamera->ViewportToWorldPoint(viewportPoint));
}

}  // namespace Code
