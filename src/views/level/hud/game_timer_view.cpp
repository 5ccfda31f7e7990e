#include "views/level/hud/game_timer_view.h"

#include "engine/core/date_time.h"
#include "engine/tween/tween.h"
#include "ui/kit/kit.h"
#include "views/level/hud/frozen_effect_view.h"

namespace Code {

REGISTER_NESTED_SCENE_VIEW(GameTimerView);

namespace {

constexpr Theme::Tone Ice{Color::Hex(0x3EC6F5), Color::Hex(0x1F9AD0)};
/// The waiting clock's breath: a slow swell, readable as waiting rather than as an alarm.
constexpr float BreathScale = 1.06f;
constexpr float BreathTime = 0.7f;
/// A mistake's flash lasts about as long as the seconds that it costs float over the board.
constexpr float FlashTime = 0.6f;
constexpr float FlashPunch = 0.15f;
constexpr float FlashPunchTime = 0.35f;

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
    SetTimer(5, false, 1, 0);
}

void GameTimerView::SetWaiting(bool waiting) {
    if (std::exchange(_waiting, waiting) == waiting) return;
    Node& plate = _plate->Self();
    Tweens::Kill(plate);
    plate.SetLocalScale(1);
    if (waiting) Tweens::Scale(plate, BreathScale, BreathTime).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void GameTimerView::FlashPenalty() {
    _flash.Kill();
    Self().SetLocalScale(1);
    _plate->SetTone(Theme::Red);
    _plate->Caption->SetUnderlayColor(Theme::Red.Lip);
    // The whole clock jolts, not its plate, which may still be settling from its wait for the first move.
    _flash = Tweens::Sequence(CurrentUse())
                 .Append(Tweens::PunchScale(Self(), FlashPunch, FlashPunchTime, 0, 1))
                 .AppendInterval(FlashTime - FlashPunchTime)
                 .OnComplete(this, [this] { ShowState(); });
}

void GameTimerView::OnDisable() {
    SetWaiting(false);
    if (_flash.IsActive()) {
        _flash.Kill();
        Self().SetLocalScale(1);
        ShowState();
    }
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
