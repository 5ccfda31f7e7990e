#include "views/level/board/meta_camera_view.h"

#include "foundation/scenes/scene_view.h"
#include "foundation/utils/position_extensions.h"

namespace Code {

REGISTER_SCENE_VIEW(MetaCameraView, SceneRoot::World, 0);

void MetaCameraView::Build() {
    _pictureCamera = Self().AddChild("PictureCamera").Add<Camera>();
}

Tween MetaCameraView::TweenCameraSize(float size, float duration) {
    return Tweens::Property(this, &MetaCameraView::CameraSize, &MetaCameraView::SetCameraSize, size, duration);
}

Vector2Int MetaCameraView::CellAt(Vector2 viewportPoint) const {
    return PositionExtensions::RoundToCell(_pictureCamera->ViewportToWorldPoint(viewportPoint));
}

}  // namespace Code
