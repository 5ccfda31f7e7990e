/*
 * Sets the digging button's icon, and its caption only for a non-empty term; otherwise the words
 * already there stay.
 */
#include "views/events/digging/digging_event_win_button_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(DiggingEventWinButtonView);

void DiggingEventWinButtonView::Setup(const Sprite& icon, const std::string& digTerm) {
    SetIcon(icon);
    if (!digTerm.empty()) _caption->SetTerm(digTerm);
}

}  // namespace Code
