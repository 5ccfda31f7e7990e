#include "views/events/keys/restore_keys_button_view.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float PlusSize = 64;
constexpr float MarkSize = 38;
constexpr float KeySize = 88;

}  // namespace

REGISTER_TEMPLATE(RestoreKeysButtonView);

// The plus of a counter, green as the coins' own, with the way it is paid for on its corner: a ticket, or the sign of
// an ad. A touch anywhere a finger covers it takes it.
void RestoreKeysButtonView::Build() {
    const auto button = Kit::BareButton(Kit::Place(this).Fill(), "RestoreKey").Fill();
    button->OnClick.Connect(this, [this] {
        if (!_isAnimating) OnClick.Raise();
    });
    const auto plus = Kit::Circle(button, PlusSize, Theme::Green).Named("Face");
    Kit::Icon(plus, "glyph/plus-bold", 40);
    _keyIcon = plus;
    const auto mark = Kit::Circle(plus, MarkSize, Theme::White).At(PlusSize / 2 - 6, -PlusSize / 2 + 6);
    _adGo = Kit::Icon(mark, "glyph/play-fill", 22, Theme::Violet.Face).At(2, 0);
    _ticketGo = Kit::Icon(mark, "emoji/admission-tickets", 30).Hidden();
}

void RestoreKeysButtonView::SetTicketMode(bool isTicket) {
    _ticketGo->SetActive(isTicket);
    _adGo->SetActive(!isTicket);
}

void RestoreKeysButtonView::SlideIn() {
    _isAnimating = true;
    _slide.Kill();
    _slide = Tweens::Scale(Self().SetLocalScale(0), 1, SlideInDuration).SetEase(Ease::OutBack, 1.5f);
    _slide.OnComplete(CurrentUse(), [this] {
        _isAnimating = false;
        StartPulse();
    });
}

void RestoreKeysButtonView::SlideOut() {
    _isAnimating = true;
    StopPulse();
    _slide.Kill();
    _slide = Tweens::Scale(Self(), 0, SlideOutDuration).SetEase(Ease::InBack);
}

void RestoreKeysButtonView::StartPulse(float delay) {
    StopPulse();
    _pulse = Tweens::Scale(_keyIcon, 1.15f, 0.65f).SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopType::Yoyo);
    // A call to look at the plus, so it keeps to real time, as the other waits of the interface do.
    _pulse.SetDelay(delay).SetUnscaled().SetLink(CurrentUse());
}

void RestoreKeysButtonView::StopPulse() {
    _pulse.Kill();
    _keyIcon->SetLocalScale(1);
}

Promise<> RestoreKeysButtonView::AnimateKeyFlyTo(Handle<Node> target) {
    _isAnimating = true;
    StopPulse();
    Tweens::DelayedCall(CurrentUse(), 0.3f, [this] { _isAnimating = false; });

    // A key comes out of the plus and flies beside it, so that it lands even if the plus goes.
    const auto key = Kit::Icon(Self().Parent(), "emoji/key", KeySize).Floating();
    const Handle<Node> node = key;
    node->SetPosition(_keyIcon->Position());
    node->SetLocalScale(0.5f);
    return Tweens::Sequence(node)
        .Append(Tweens::Move(node, target->Position(), 0.5f).SetEase(Ease::InOutCubic))
        .Insert(0, Tweens::Scale(node, 1.2f, 0.2f))
        .Insert(0.2f, Tweens::Scale(node, 0.8f, 0.3f).SetEase(Ease::InQuad))
        .Insert(0.35f, Tweens::Fade(*key, 0, 0.15f).SetEase(Ease::InQuad))
        .ToPromise()
        .Then(node, [node] { node->Destroy(); });
}

void RestoreKeysButtonView::PlayBounce(Handle<Node> target) {
    Tweens::Sequence(target)
        .Append(Tweens::Scale(target, 1.3f, 0.15f))
        .Append(Tweens::Scale(target, 1, 0.15f).SetEase(Ease::InQuad));
}

}  // namespace Code
