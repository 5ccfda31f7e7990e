#pragma once

#include "views/events/event_main_view.h"

namespace Code {

class CalendarRewardsProgressView;

/// The common event's window: the bar of three gifts, above room for its grid or its road.
class CommonEventHeaderView : public EventMainView {
public:
    Handle<CalendarRewardsProgressView> RewardsProgress;
    Handle<Node> ContentRt;

    void Build();
    /// The event's pictures found so far, of all it has.
    void SetFound(int found, int total);
    /// What the event asks of the player, above the gifts; an empty term shows none. With `tapToPlay` a line under it
    /// says that a picture is tapped to play it, for a body that has no play button of its own.
    void SetDescription(std::string_view term, bool tapToPlay);

private:
    Handle<Node> _about;
    Handle<Label> _description;
    Handle<Label> _tapHint;
    Handle<Kit::Plate> _found;
};

}  // namespace Code
