#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// Explains the piggy bank in three steps.
class PiggyBankInfoView : public UiWindow {
public:
    void Build();
    /// Resolves when the player has tapped it away, which is possible once everything has faded in.
    Promise<> Animate();
    /// The back key, which is a tap anywhere as soon as the tap would be taken.
    void OnBackKey();

private:
    Promise<> Dismiss();

    Handle<CanvasGroup> _mainCanvasGroup;
    Handle<Image> _background;
    Handle<Button> _button;
    List<Handle<CanvasGroup>> _steps;
    /// One after each step but the last.
    List<Handle<Image>> _arrows;
    Handle<Label> _tapText;
    Promise<> _promise;
    /// A back key pressed before the card took taps.
    bool _backHeld = false;
};

}  // namespace Code
