#pragma once

#include "views/level/win/event_win_button_view.h"

namespace Code {

class DiggingEvent;

/// Leads from the win screen to the digging event.
// UNFINISHED: its texts and its template
class DiggingEventWinButtonView : public IEventWinButtonView {
public:
    Ref<Code::DiggingEvent> DiggingEvent;
};

}  // namespace Code
