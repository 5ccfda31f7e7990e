#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// A row of colour chips at a point of the world.
class PaletteView : public UiWindow {
public:
    Handle<Node> Container;

    void Build();
    void Init(Vector2 position);
    void FadeOut(float duration);

private:
    Tween _canvasTween;
};

/// A row of colour chips that keeps its size on the screen while the camera zooms.
class RevealPaletteView : public Behaviour {
public:
    Handle<Node> Container;

    void Build();
    /// `scaleDiff` is how much larger the world appears than it did at first.
    void SetSize(float scaleDiff);
    void FadeOut(float duration);

private:
    void Awake() override;

    Handle<CanvasGroup> _canvasGroup;
    Tween _fadeTween;
    Vector2 _defaultScale{1, 1};
    Vector2 _defaultPosition{0, 0};
};

}  // namespace Code
