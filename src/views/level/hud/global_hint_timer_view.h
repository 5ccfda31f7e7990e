#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// Counts down the seconds for which all free arrows are shown.
class GlobalHintTimerView : public Behaviour {
public:
    void Build();

    /// In a story it makes room for the stage marks.
    void SetPlatePosition(bool isStories);
    void SetTimerText(int seconds);
    void ActivateGlobalBoosterView(bool isActive, bool isInstant);
    void DisableCanvasGroup(bool isInstant) { ActivateGlobalBoosterView(false, isInstant); }
    /// Pulses once a second, so many times.
    void AnimateGlobalHintBar(int loopsAmount);

private:
    Handle<CanvasGroup> _canvasGroup;
    Handle<Label> _timerText;
    Tween _tween;
};

}  // namespace Code
