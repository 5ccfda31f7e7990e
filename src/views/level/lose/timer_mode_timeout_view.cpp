#include "views/level/lose/timer_mode_timeout_view.h"

#include "foundation/utils/number_extensions.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(TimerModeTimeoutView);

void TimerModeTimeoutView::Build() {
    // What the time buys stands beside the clock, clear of its disc; the two are centred together.
    constexpr float GainsWidth = 210;
    constexpr float GainsGap = 16;
    BuildRestorePanel({"lose.time.title", "lose.time.description", "emoji/alarm-clock", Theme::Blue, false,
                       (GainsGap + GainsWidth) / 2});
    _ticketGap = "";
    const auto gains = Kit::Column(_hero, 16).Width(GainsWidth).Right(-(GainsGap + GainsWidth));
    _addTimeText = Kit::Badge(gains, {}, Theme::Blue, 88)->Caption;
    _giveTimers = Kit::Pill(gains, "board/tile_timer", {}, Theme::Mist).Width(GainsWidth - 10);
    // The cells' count alone reads as a second clock: the line below says what they are.
    _timersCaption = Kit::Text(gains, "lose.time.timers", Theme::Caption).Width(GainsWidth).HugHeight();
    _timersCaption->Wraps = true;
    // Each button says what it gives, as the other lose panels' buttons do.
    _watchTimeText = Kit::AmountTag(ADButton->Body, "emoji/alarm-clock");
    _coinTimeText = Kit::AmountTag(_priceButton->Body, "emoji/alarm-clock");
}

void TimerModeTimeoutView::SetAddTime(int seconds) {
    const std::string time = "+" + NumberExtensions::ToTimerShortest(seconds);
    for (const Handle<Label>& text : {_addTimeText, _watchTimeText, _coinTimeText}) text->SetText(time);
}

void TimerModeTimeoutView::SetTimers(int timers) {
    _giveTimers->SetActive(timers > 0);
    _timersCaption->Self().SetActive(timers > 0);
    _giveTimers->Caption->SetText(Format("x{0}", timers));
}

}  // namespace Code
