#pragma once

#include "events/event_theme.h"
#include "views/events/event_popup_view.h"

namespace Code {

struct LeagueData;

/// The leagues event's start popup, in the colours of the player's league. Its cross leads into the week's window as
/// Play does; the back key closes it alone.
class LeaguesEventPopupView : public EventPopupView {
public:
    LeaguesEventPopupView() { _crossLeadsOn = true; }
    void SetLeague(const LeagueData& league);

private:
    EventArtPositionSettings _positions;
};

}  // namespace Code
