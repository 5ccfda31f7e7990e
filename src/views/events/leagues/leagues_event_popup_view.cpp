/*
 * Takes the left corners of a league's background gradient as the popup theme's top and bottom
 * colours, and the league's big icon as its hero.
 */
#include "views/events/leagues/leagues_event_popup_view.h"

#include "events/leagues/leagues_event_data.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(LeaguesEventPopupView);

void LeaguesEventPopupView::SetLeague(const LeagueData& league) {
    EventTheme theme;
    theme.TopGradient = league.BackgroundGradient.TopLeftColor;
    theme.BottomGradient = league.BackgroundGradient.BotLeftColor;
    theme.Hero = league.BigIcon;
    SetTheme(theme, _positions);
}

}  // namespace Code
