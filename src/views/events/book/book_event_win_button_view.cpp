#include "views/events/book/book_event_win_button_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(BookEventWinButtonView);

void BookEventWinButtonView::SetProgress(const std::string& text) {
    _caption->SetText(text);
}

void BookEventWinButtonView::SetPlayState() {
    _caption->SetTerm("common.play");
}

}  // namespace Code
