/*
 * Builds the two plain popups that end a timed level. Each leaves an empty public heading label
 * for the caller to fill after Build, and passes its button clicks on through the public events.
 */
#include "views/level/lose/timer_result_views.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(TimerLoseView);
REGISTER_TEMPLATE(TimerWinView);

void TimerLoseView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "lose.time.title");
    TilesAmountText = Kit::Text(popup, {}, Theme::Heading);
    Kit::TextButton(popup, "Restart", "lose.restart")->OnClick.Connect(this, OnRestart);
    Kit::CloseButton(popup)->OnClick.Connect(this, OnExit);
}

void TimerWinView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "timed.won.title");
    TimeLeftText = Kit::Text(popup, {}, Theme::Heading);
    Kit::TextButton(popup, "Continue", "common.continue")->OnClick.Connect(this, OnExit);
}

}  // namespace Code
