#pragma once

#include "engine/tween/tween.h"
#include "ui/widgets/mini_widgets_container.h"

namespace Code {

/// The small fortune wheel in the gallery's carousel: how full it is, or that it can be spun.
class WheelMiniWidget : public IMiniWidget {
public:
    Event<> OnClick;

    void Build();
    bool IsDrawnFirst() const override { return true; }

    void SetProgress(int current, int total);
    /// Turns a little now and then, for as long as it is shown.
    void Rotate(float duration, float pause);
    void Reset();
    void KillTween() { _rotation.Kill(); }
    /// With `wasProgress`, a "+1" rises off the wheel as the count goes up by one.
    Promise<> ShowProgress(int progress, int total, bool wasProgress);

private:
    Handle<CanvasGroup> _canvasGroup;
    Handle<Label> _amountText;
    Handle<Image> _glowImage;
    Handle<Node> _wheelRect;
    Handle<Node> _plusRect;
    Handle<Node> _progressPanel;
    Handle<Node> _spinPanel;
    Tween _rotation;
};

}  // namespace Code
