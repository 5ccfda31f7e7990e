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
    /// What the event asks of the player, above the gifts; an empty term shows none.
    void SetDescription(std::string_view term);

private:
    Handle<Node> _about;
    Handle<Label> _description;
    Handle<Kit::Plate> _found;
};

}  // namespace Code
