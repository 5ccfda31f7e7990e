#include "views/level/lose/timer_mode_timeout_view.h"

#include "foundation/utils/number_extensions.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(TimerModeTimeoutView);

void TimerModeTimeoutView::Build() {
    BuildRestorePanel({"lose.time.title", "lose.time.description", "emoji/alarm-clock", Theme::Blue});
    // What the time buys stands beside the clock, clear of its disc.
    const auto gains = Kit::Column(_hero, 16).Width(210).Right(-226);
    _addTimeText = Kit::Badge(gains, {}, Theme::Blue, 88)->Caption;
    _giveTimers = Kit::Pill(gains, "board/tile_timer", {}, Theme::Mist).Width(200);
}

void TimerModeTimeoutView::SetAddTime(int seconds) {
    _addTimeText->SetText("+" + NumberExtensions::ToTimerShortest(seconds));
}

void TimerModeTimeoutView::SetTimers(int timers) {
    _giveTimers->SetActive(timers > 0);
    _giveTimers->Caption->SetText(Format("x{0}", timers));
}

}  // namespace Code
