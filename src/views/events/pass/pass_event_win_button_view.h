#pragma once

#include "views/level/win/event_win_button_view.h"

namespace Code {

class PassEvent;

/// Leads from the win screen to the pass event.
// UNFINISHED: its texts and its template
class PassEventWinButtonView : public IEventWinButtonView {
public:
    Ref<Code::PassEvent> PassEvent;
};

}  // namespace Code
