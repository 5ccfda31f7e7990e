#pragma once

#include "events/event_theme.h"
#include "views/events/event_popup_view.h"

namespace Code {

struct LeagueData;

/// The leagues event's start popup, in the colours of the player's league.
class LeaguesEventPopupView : public EventPopupView {
public:
    void SetLeague(const LeagueData& league);

private:
    EventArtPositionSettings _positions;
};

}  // namespace Code
