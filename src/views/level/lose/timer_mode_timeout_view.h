#pragma once

#include "views/level/lose/restore_panel_view.h"

namespace Code {

/// The time of a timed level has run out. Either button buys the same extra time.
class TimerModeTimeoutView : public RestorePanelView {
public:
    void Build();

    void SetAddTime(int seconds);
    /// The timer cells that come with the time.
    void SetTimers(int timers);

private:
    Handle<Label> _addTimeText;
    Handle<Node> _timersRow;
    Handle<Kit::Plate> _giveTimers;
    Handle<Label> _timersCaption;
};

}  // namespace Code
