#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// Carries a level's settings button, above its other bars.
class InGameOverlayTopPanelView : public UiWindow {
public:
    Event<> OnSettingsClick;

    void Build();

    void ToggleCanvasGroup(bool isVisible);
    /// Without its own place in the order, the button lies under everything else on the screen.
    void ToggleOverrideSorting(bool isOverride);
    void FadeOut(float fadeOutDuration);
    /// The button stands in sight but takes no taps while a lost level's lose window is coming and up.
    void TakeTaps(bool isTaking);

private:
    void Awake() override;

    Handle<CanvasGroup> _canvasGroup;
    Handle<Button> _settingsButton;
};

}  // namespace Code
