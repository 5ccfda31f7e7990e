#include "ui/windows/popup_window.h"

#include "ui/kit/frames.h"

namespace Code {

Kit::PopupFrame PopupWindow::BuildPopup(float width) {
    const Kit::PopupFrame popup = Kit::Popup(this, width);
    _back = popup.Back;
    _panel = popup.Panel;
    return popup;
}

}  // namespace Code
