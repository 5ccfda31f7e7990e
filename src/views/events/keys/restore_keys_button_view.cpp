#include "views/events/keys/restore_keys_button_view.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float Width = 200;
constexpr float KeySize = 96;
constexpr float VisibleX = -Theme::Margin;
/// Its own width and a little more along from where it shows.
constexpr float HiddenX = VisibleX + Width + 20;

}  // namespace

REGISTER_TEMPLATE(RestoreKeysButtonView);

void RestoreKeysButtonView::Build() {
    const auto button =
        Kit::CardButton(Kit::Place(this).Size(Width, 200).Right().Bottom(560), "RestoreKey", Theme::Violet);
    button.Fill()->OnClick.Connect(this, [this] {
        if (!_isAnimating) OnClick.Raise();
    });
    _keyIcon = Kit::Icon(button, "emoji/key", KeySize).At(0, 32);
    _adGo = Kit::Icon(button, "glyph/play-fill", 44).At(-40, -52);
    _ticketGo = Kit::Icon(button, "emoji/admission-tickets", 60).At(-40, -52).Hidden();
    Kit::Text(button, "+1", Theme::Strong.In(Theme::White)).Width(80).At(32, -52);
}

void RestoreKeysButtonView::SetTicketMode(bool isTicket) {
    _ticketGo->SetActive(isTicket);
    _adGo->SetActive(!isTicket);
}

void RestoreKeysButtonView::SlideIn() {
    _isAnimating = true;
    _slide.Kill();
    _slide = Tweens::AnchorMoveX(Self().SetAnchoredX(HiddenX), VisibleX, 0.5f).SetEase(Ease::OutBack, 1.5f);
    _slide.OnComplete(CurrentUse(), [this] {
        _isAnimating = false;
        StartPulse();
    });
}

void RestoreKeysButtonView::SlideOut() {
    _isAnimating = true;
    StopPulse();
    _slide.Kill();
    _slide = Tweens::AnchorMoveX(Self(), HiddenX, 0.3f).SetEase(Ease::InBack);
}

void RestoreKeysButtonView::StartPulse(float delay) {
    StopPulse();
    _pulse = Tweens::Scale(_keyIcon, 1.15f, 0.65f).SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopType::Yoyo);
    _pulse.SetDelay(delay).SetLink(CurrentUse());
}

void RestoreKeysButtonView::StopPulse() {
    _pulse.Kill();
    _keyIcon->SetLocalScale(1);
}

Promise<> RestoreKeysButtonView::AnimateKeyFlyTo(Handle<Node> target) {
    _isAnimating = true;
    StopPulse();
    Tweens::DelayedCall(CurrentUse(), 0.3f, [this] { _isAnimating = false; });

    // It flies beside the button, so that it lands even if the button goes.
    const auto key = Kit::Icon(Self().Parent(), "emoji/key", KeySize).Floating();
    const Handle<Node> node = key;
    node->SetPosition(_keyIcon->Position());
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
