/*
 * Shows one stop of a roadmap as a round button whose marks, size and click depend on its state.
 * Build makes the parts once and applies the default Locked state; Setup and SetState then fit
 * them to a stop. SetState empties the ring, so SetProgress has to come after it.
 */
#include "views/events/roadmap_button.h"

#include "content/configs/sound_clip.h"
#include "engine/ui/ui_tweens.h"
#include "ui/audio/audio_controller.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float NormalSize = 170;
constexpr float BigSize = 230;

}  // namespace

REGISTER_TEMPLATE(RoadmapButton);

void RoadmapButton::Build() {
    _animationCircle = Kit::Circle(Kit::Place(this).Size(NormalSize), 80, Theme::Line).Hidden();
    const auto button = Kit::CardButton(this, "Stop", Theme::Paper, Theme::FullyRound).Fill();
    button->Silent = true;
    button->OnClick.Connect(this, &RoadmapButton::Click);
    _main = button;
    // 200 across, to sit inside the 230 of a current stop, the only state that shows the ring.
    _progress = Kit::Ring(button, BigSize - 30);
    _number = Kit::Text(button, {}, Theme::Title);
    _check = Kit::Icon(button, "glyph/check-bold", 96, Theme::Green);
    _lock = Kit::Icon(button, "glyph/lock-fill", 84, Theme::Muted);
    _finalReward = Kit::Icon(button, {}, 110).Top(-50).Right(-40);
    SetState(_state, false);
}

void RoadmapButton::Click() {
    const bool isCurrent = _state == RoadmapButtonActiveState::Current;
    AudioController::PlaySoundTypeInstance(isCurrent ? SoundType::ButtonClick : SoundType::ButtonClick2);
    if (isCurrent) OnClick.Raise(_index);
}

void RoadmapButton::Setup(int index) {
    _index = index;
    _number->SetText(std::to_string(index + 1));
    _animationCircle->SetActive(false);
}

void RoadmapButton::SetState(RoadmapButtonActiveState activeState, bool isFinal) {
    using enum RoadmapButtonActiveState;
    // Checked before _state is assigned, so a bad value leaves the button as it was; it relies on
    // Current being declared first and Completed last.
    if (activeState < Current || activeState > Completed) throw std::out_of_range("activeState");
    _state = activeState;
    _lock->SetActive(_state == Locked);
    _check->SetActive(_state == Completed);
    _number->SetActive(_state == Current);
    _progress->SetActive(_state == Current);
    _progress->Fill->FillAmount = 0;
    _finalReward->SetActive(_state == Locked && isFinal);
    // The final stop is 170 while locked and 230 once current or completed; any other stop drops
    // back to 170 when completed.
    Kit::Place(this).Size(_state == Current || (_state == Completed && isFinal) ? BigSize : NormalSize);
}

void RoadmapButton::SetRewardView(const Sprite& sprite) {
    _finalReward->Sprite = sprite;
}

Tween RoadmapButton::SetProgress(float progress, bool isInit) {
    _progressSequence.Kill();
    _progressSequence = Tweens::Sequence(this).Append(Tweens::Fill(_progress->Fill, progress, 0.5f));
    // Compared at the call, not when the fill ends: going from 0 to 0.5 adds the punch, repeating
    // the value already shown does not.
    if (!isInit && progress != _progress->Fill->FillAmount) {
        _progressSequence.Append(Tweens::PunchScale(_main, 0.2f, 0.35f, 0));
    }
    return _progressSequence;
}

Tween RoadmapButton::OpenLock() {
    return Tweens::Sequence(this).Append(Tweens::LocalMoveY(_lock, 5, 0.25f)).Append(Tweens::ScaleX(_lock, -1, 0.25f));
}

Tween RoadmapButton::HideAnim() {
    // The circle hangs from this node, not from _main, so it keeps its size while the button
    // shrinks.
    _animationCircle->SetActive(true);
    return Tweens::Scale(_main, 0, 0.35f).SetEase(Ease::OutSine);
}

Tween RoadmapButton::ShowAnim() {
    return Tweens::Scale(_main, 1, 0.35f).SetEase(Ease::OutSine).OnComplete(this, [this] {
        _animationCircle->SetActive(false);
    });
}

void RoadmapButton::Cleanup() {
    _progressSequence.Kill();
    OnClick.Clear();
}

}  // namespace Code
