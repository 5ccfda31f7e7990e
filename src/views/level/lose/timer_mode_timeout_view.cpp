#include "views/level/lose/timer_mode_timeout_view.h"

#include "foundation/utils/number_extensions.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(TimerModeTimeoutView);

void TimerModeTimeoutView::Build() {
    // What the time buys reads as one thing: the added time hangs on the clock's foot, and the timer tiles that come
    // with it stand below in one strip, their count beside the words that say what they are.
    constexpr float HeroSize = 250;
    constexpr float BadgeHeight = 88;
    constexpr float StripHeight = 100;
    constexpr float StripGap = 20;
    // The strip stands on the description, so that the two rise together when the panel gives up height; the badge
    // under the clock and the strip keep their room, and the air above the strip goes first.
    constexpr float UnderHero = BadgeHeight / 2 + Theme::Gap + StripHeight + StripGap;
    BuildRestorePanel({"lose.time.title", "lose.time.description", "emoji/alarm-clock", Theme::Blue, false, 0, HeroSize,
                       560, UnderHero});
    _ticketGap = "";
    _addTimeText = Kit::Badge(_hero, {}, Theme::Blue, BadgeHeight).Bottom(-BadgeHeight / 2)->Caption;
    // The words say what the count buys, so they read in full ink beside it rather than as a grey footnote.
    const auto timers =
        Kit::Row(DisableGo, 24).HugWidth().Height(StripHeight).AtX(0).Bottom(OnDescription() + StripGap);
    _timersRow = timers;
    _giveTimers = Kit::Pill(timers, "board/tile_timer", {}, Theme::Mist).Width(200);
    _timersCaption = Kit::Text(timers, "lose.time.timers", Theme::Small).HugWidth().MaxWidth(560).HugHeight();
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
    _timersRow->SetActive(timers > 0);
    _giveTimers->Caption->SetText(Format("x{0}", timers));
}

}  // namespace Code
