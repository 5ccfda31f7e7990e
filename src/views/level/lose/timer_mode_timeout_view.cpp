#include "views/level/lose/timer_mode_timeout_view.h"

#include "foundation/utils/number_extensions.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(TimerModeTimeoutView);

void TimerModeTimeoutView::Build() {
    // What the time buys reads as one thing, and once: the added time hangs on the clock's foot, and the timer tiles
    // that come with it stand below in one strip, their count beside the words on one line that say what they are.
    // Either button buys it all, so neither repeats it.
    constexpr float HeroSize = 250;
    constexpr float BadgeHeight = 88;
    constexpr float StripHeight = 130;
    constexpr float StripGap = 20;
    // The strip stands on the description, so that the two rise together when the panel gives up height; the badge
    // under the clock and the strip keep their room, and the air above the strip goes first.
    constexpr float UnderHero = BadgeHeight / 2 + Theme::Gap + StripHeight + StripGap;
    BuildRestorePanel(
        {"lose.time.title", "lose.time.description", "emoji/alarm-clock", Theme::Blue, 0, HeroSize, 560, UnderHero});
    _ticketGap = "";
    _addTimeText = Kit::Badge(_hero, {}, Theme::Blue, BadgeHeight).Bottom(-BadgeHeight / 2)->Caption;
    // The words say what the count buys, so they read in full ink beside it, at the size of the words above, rather
    // than as a footnote.
    const auto timers =
        Kit::Row(DisableGo, 24).HugWidth().Height(StripHeight).AtX(0).Bottom(OnDescription() + StripGap);
    _timersRow = timers;
    _giveTimers = Kit::Pill(timers, "board/tile_timer", {}, Theme::Mist).Width(190);
    _timersCaption = Kit::Text(timers, "lose.time.timers", Theme::Strong).HugWidth().MaxWidth(600).HugHeight();
    // A longer language takes a second line at the same size rather than shrinking out of reading.
    _timersCaption->Wraps = true;
    _timersCaption->Alignment = TextAlign::Left;
}

void TimerModeTimeoutView::SetAddTime(int seconds) {
    _addTimeText->SetText("+" + NumberExtensions::ToTimerShortest(seconds));
}

void TimerModeTimeoutView::SetTimers(int timers) {
    _timersRow->SetActive(timers > 0);
    _giveTimers->Caption->SetText(Format("x{0}", timers));
}

}  // namespace Code
