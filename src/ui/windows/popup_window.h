#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// A window that is a panel over a dimmed background. It starts switched off.
class PopupWindow : public UiWindow {
public:
    Promise<> Show() { return UiWindow::Show(_back, _panel); }
    Promise<> Hide(float duration = HideDuration) { return UiWindow::Hide(_back, _panel, duration); }

protected:
    /// Makes the kit's popup and sets `_back` and `_panel`. A view with another look sets them itself.
    Kit::PopupFrame BuildPopup(float width = 930);

    void Awake() override { Disable(); }

    Handle<Image> _back;
    Handle<Node> _panel;
};

}  // namespace Code
