#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// A window that is a panel over a dimmed background. It starts switched off. A popup shown over another that is still
/// open takes the other's place on the screen until it hides again, so that one panel shows over one dim.
class PopupWindow : public UiWindow {
public:
    Promise<> Show();
    Promise<> Hide(float duration = HideDuration);

protected:
    /// Makes the kit's popup and sets `_back` and `_panel`. A view with another look sets them itself.
    Kit::PopupFrame BuildPopup(float width = 930);

    void Awake() override { Disable(); }

    Handle<Image> _back;
    Handle<Node> _panel;

private:
    /// Hides or brings back the backdrop and the panel, while a popup over it is open.
    void SetCovered(bool covered);
};

}  // namespace Code
