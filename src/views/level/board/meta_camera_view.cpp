#include "views/level/board/meta_camera_view.h"

#include "engine/render/screen.h"
#include "foundation/scenes/scene_view.h"
#include "levels/position_extensions.h"
#include "ui/kit/theme.h"
#include "ui/widgets/ui_utils.h"

namespace Code {

REGISTER_SCENE_VIEW(MetaCameraView, SceneRoot::World, 0);

void MetaCameraView::Build() {
    _pictureCamera = Self().AddChild("PictureCamera").Add<Camera>();
}

float MetaCameraView::PictureMaxScale() const {
    const Vector2 scale = Screen::Size() / Vector2(UiUtils::IphoneWidth, UiUtils::IphoneHeight);
    const float canvasHeight = Screen::Size().y / std::min(scale.x, scale.y);
    return canvasHeight / (2 * Theme::TouchSize);
}

Tween MetaCameraView::TweenCameraSize(float size, float duration) {
    return Tweens::Property(this, &MetaCameraView::CameraSize, &MetaCameraView::SetCameraSize, size, duration);
}

Vector2Int MetaCameraView::CellAt(Vector2 viewportPoint) const {
    return PositionExtensions::RoundToCell(_pictureCamera->ViewportToWorldPoint(viewportPoint));
}

}  // namespace Code
