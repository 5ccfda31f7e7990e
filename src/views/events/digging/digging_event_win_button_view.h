#pragma once

#include "views/level/win/event_win_button_view.h"

namespace Code {

class DiggingEvent;

/// Leads from the win screen to the digging event.
class DiggingEventWinButtonView : public IEventWinButtonView {
public:
    Ref<Code::DiggingEvent> DiggingEvent;

    void Setup(const Sprite& icon, const std::string& digTerm);
};

}  // namespace Code
