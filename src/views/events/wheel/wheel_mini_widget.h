#pragma once

#include "meta/gallery/cards/mini_widgets_container.h"

namespace Code {

/// The small fortune wheel in the gallery's carousel.
// UNFINISHED: its template, progress and idle rotation
class WheelMiniWidget : public IMiniWidget {
public:
    Event<> OnClick;

    bool IsDrawnFirst() const override { return true; }
    void SetProgress(int current, int total) {}
    void Rotate(float duration, float pause) {}
    void Reset() {}
    void KillTween() {}
};

}  // namespace Code
