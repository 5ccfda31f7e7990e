#pragma once

#include "views/level/win/event_win_button_view.h"

namespace Code {

class BookEvent;

/// Leads from the win screen to the book event.
// UNFINISHED: its texts and its template
class BookEventWinButtonView : public IEventWinButtonView {
public:
    Ref<Code::BookEvent> BookEvent;
};

}  // namespace Code
