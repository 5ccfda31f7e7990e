#pragma once

#include "views/level/win/event_win_button_view.h"

namespace Code {

class BookEvent;

/// Leads from the win screen to the book: it counts the levels of the working page, or offers its picture.
class BookEventWinButtonView : public IEventWinButtonView {
public:
    Ref<Code::BookEvent> BookEvent;

    /// Such as "3/5".
    void SetProgress(const std::string& text);
    void SetPlayState();
};

}  // namespace Code
