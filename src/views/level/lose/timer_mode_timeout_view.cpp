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
    // The cells' count alone reads as a second clock: the line below says what they are.
    _timersCaption = Kit::Text(gains, "lose.time.timers", Theme::Caption).Width(210).HugHeight();
    _timersCaption->Wraps = true;
}

void TimerModeTimeoutView::SetAddTime(int seconds) {
    _addTimeText->SetText("+" + NumberExtensions::ToTimerShortest(seconds));
}

void TimerModeTimeoutView::SetTimers(int timers) {
    _giveTimers->SetActive(timers > 0);
    _timersCaption->Self().SetActive(timers > 0);
    _giveTimers->Caption->SetText(Format("x{0}", timers));
}

}  // namespace Code
