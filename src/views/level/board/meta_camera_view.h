#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Code {

/// The camera that shows the board and its picture. Its size is half the visible height, in cells.
class MetaCameraView : public Behaviour {
public:
    /// The closest zoom.
    float PictureMinScale = 6;
    /// The farthest zoom for play on this screen: a tile, which a tap anywhere on its cell takes, is still as tall as a
    /// touch target.
    float PictureMaxScale() const;
    /// The share of its cell that a tile's face covers, the rest being the gap between tiles. Play opens a board that
    /// it cuts with the faces as tall as a touch target, which leaves the framing a little room out to cut the board
    /// between two lines.
    static constexpr float TileFace = 0.94f;
    /// The height of the canvas on this screen, in its units: never less than the reference phone's.
    static float CanvasHeight();

    void Build();

    Camera& PictureCamera() const { return *_pictureCamera; }
    Node& PictureCameraTransform() const { return _pictureCamera->Self(); }
    float CameraSize() const { return _pictureCamera->OrthographicSize; }
    void SetCameraSize(float size) { _pictureCamera->OrthographicSize = size; }
    Tween TweenCameraSize(float size, float duration);
    /// Zooms to `size` about a point of the world, which stays where it stands on the screen.
    Tween TweenCameraSizeAbout(Vector2 point, float size, float duration);

    /// The grid point nearest to a viewport point.
    Vector2Int CellAt(Vector2 viewportPoint) const;

private:
    Handle<Camera> _pictureCamera;
};

}  // namespace Code
