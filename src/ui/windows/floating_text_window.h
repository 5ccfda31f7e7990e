#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// A text that rises, lingers, fades and goes back to its pool.
class FloatingTextView : public Behaviour {
public:
    void Build();
    /// From the parent's bottom left corner.
    void ShowText(float x, float y, std::string_view text, float scale);

private:
    Handle<CanvasGroup> _canvasGroup;
    Handle<Image> _plate;
    Handle<Label> _text;
    Tween _tween;
};

/// Shows short messages above the interface. Positions run from 0 to 1 across the screen, from its bottom left.
class FloatingTextWindow : public Behaviour {
public:
    void Build() {}

    void ShowText(float viewportX, float viewportY, std::string_view text, float scale);
    void ShowNoInternet(float viewportX, float viewportY);
    void ShowTicketUse(float viewportX, float viewportY);
    void ShowEnergyUse(float viewportX, float viewportY, int amount);
};

}  // namespace Code
