#include "views/level/hud/game_timer_view.h"

#include "engine/core/date_time.h"
#include "engine/tween/tween.h"
#include "foundation/utils/number_extensions.h"
#include "ui/kit/kit.h"
#include "views/level/hud/frozen_effect_view.h"

namespace Code {

REGISTER_NESTED_SCENE_VIEW(GameTimerView);

namespace {

constexpr Theme::Tone Ice{Color::Hex(0x3EC6F5), Color::Hex(0x1F9AD0)};
/// The waiting clock's breath: a slow swell, readable as waiting rather than as an alarm.
constexpr float BreathScale = 1.06f;
constexpr float BreathTime = 0.7f;
/// A mistake's flash outlasts the seconds that float up from the arrow, so that an eye that goes from the board to
/// the clock still finds the price there.
constexpr float FlashTime = 1.3f;
constexpr float ShakeTime = 0.4f;
constexpr Vector2 ShakeStrength{16, 0};
/// The tag of the seconds lost hangs over the clock's right end, as a price tag does on a card, then drifts up.
/// White on the red clock, its seconds in the danger's own deep red.
constexpr Theme::Tone CostTone{Theme::White, Theme::Red.Lip, Theme::Red.Lip};
constexpr float CostHeight = 72;
constexpr float CostAbove = 50;
constexpr float CostOverhang = 28;
constexpr float CostPopTime = 0.2f;
constexpr float CostLeaveTime = 0.35f;
constexpr float CostDrift = 36;

const Theme::Tone& ToneOf(TimerState state) {
    if (state == TimerState::Frozen) return Ice;
    return state == TimerState::LowTime ? Theme::Red : Theme::Blue;
}

}  // namespace

void GameTimerView::Build(Handle<FrozenEffectView> frost) {
    _frost = frost;
    Kit::Place(this).Size(310, 100);
    _plate = Kit::Pill(this, "emoji/stopwatch").Fill();
    _snowflake = Kit::Icon(this, "emoji/snowflake", 72).At(146, 40);
    _cost = Kit::Badge(this, {}, CostTone, CostHeight).Top(-CostAbove).Right(-CostOverhang).Hidden();
    _cost->Self().Add<CanvasGroup>();
    SetTimer(5, false, 1, 0);
}

void GameTimerView::SetWaiting(bool waiting) {
    if (std::exchange(_waiting, waiting) == waiting) return;
    Node& plate = _plate->Self();
    Tweens::Kill(plate);
    plate.SetLocalScale(1);
    if (waiting) Tweens::Scale(plate, BreathScale, BreathTime).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void GameTimerView::FlashPenalty(int seconds) {
    EndPenalty();
    _plate->SetTone(Theme::Red);
    _plate->Caption->SetUnderlayColor(Theme::Red.Lip);
    // The whole clock shakes, not its plate, which may still be settling from its wait for the first move.
    _shake = Tweens::ShakePosition(Self(), ShakeTime, ShakeStrength, 18, 0);

    Node& cost = _cost->Self();
    _cost->Caption->SetText("-" + NumberExtensions::ToTimerShortest(seconds));
    _costRest = cost.AnchoredPosition();
    cost.SetActive(true);
    cost.SetLocalScale(0);
    const Handle<CanvasGroup> fader = cost.Get<CanvasGroup>();
    fader->Alpha = 1;
    _flash = Tweens::Sequence(CurrentUse())
                 .Append(Tweens::Scale(cost, 1, CostPopTime).SetEase(Ease::OutBack))
                 .AppendInterval(FlashTime - CostPopTime - CostLeaveTime)
                 .Append(Tweens::Fade(fader, 0, CostLeaveTime))
                 .Join(Tweens::AnchorMoveY(cost, _costRest.y + CostDrift, CostLeaveTime))
                 .OnComplete(this, [this] { EndPenalty(); });
}

void GameTimerView::EndPenalty() {
    _shake.Kill(true);
    if (!_cost->Self().ActiveSelf()) return;
    _flash.Kill();
    Node& cost = _cost->Self();
    cost.SetActive(false);
    cost.SetAnchoredPosition(_costRest);
    cost.SetLocalScale(1);
    ShowState();
}

void GameTimerView::OnDisable() {
    SetWaiting(false);
    EndPenalty();
    if (!_frost) return;
    _frost->SetTargetValue(0);
    _frost->Disable();
}

void GameTimerView::SetTimer(int current, bool frozen, int minTimer, float freezePercent) {
    _frost->SetTargetValue(freezePercent);
    if (std::exchange(_lastSetSeconds, current) != current) {
        _plate->Caption->SetText(Format("{0:D2}:{1:D2}", current / SecondsPerMinute, current % SecondsPerMinute));
    }

    const TimerState running = current <= minTimer ? TimerState::LowTime : TimerState::Default;
    const TimerState state = frozen ? TimerState::Frozen : running;
    if (std::exchange(_currentState, state) != state) ShowState();
}

void GameTimerView::ShowState() {
    const Theme::Tone& tone = ToneOf(_currentState);
    _plate->SetTone(tone);
    _plate->Caption->SetUnderlayColor(tone.Lip);

    const bool frozen = _currentState == TimerState::Frozen;
    _snowflake->SetActive(frozen);
    if (frozen) {
        _frost->Enable();
    } else {
        _frost->Disable();
    }
}

}  // namespace Code
