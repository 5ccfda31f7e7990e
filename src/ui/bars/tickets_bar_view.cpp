/*
 * Builds the tickets pill with a hidden gift box, whose glow and hop loops start when the gift is
 * shown and end when it is hidden.
 */
#include "ui/bars/tickets_bar_view.h"

#include "ui/kit/kit.h"

namespace Code {

void TicketsBarView::Build() {
    const Kit::Box pill = BuildPill("Tickets", Sprite("emoji/admission-tickets"), 250);
    const auto gift = Kit::Group(pill, "Gift").Size(80).Right(6).AtY(6).Hidden();
    _giftGo = gift;
    _glowRt = Kit::Rays(gift, 132, Theme::Gold.WithAlpha(0.8f));
    _giftboxRt = Kit::Icon(gift, "emoji/wrapped-gift", 80);
}

void TicketsBarView::TogglePlus(bool isVisible) {
    _plus->SetActive(isVisible);
    SetRightEndTaken(isVisible);
}

void TicketsBarView::ToggleGift(bool isVisible) {
    _giftGo->SetActive(isVisible);
    if (!isVisible) {
        // Neither loop ends by itself, and a kill may catch a hop midway, so the rest pose is
        // restored by hand.
        _sequence.Kill();
        _glowTween.Kill();
        _giftboxRt->SetAnchoredPosition({0, 0});
        _glowRt->SetLocalRotation(0);
    } else if (!_sequence) {
        // A repeated show skips this, so loops never stack. Each loop adds 30 degrees, a full turn
        // after 12.
        _glowTween =
            Tweens::Rotate(_glowRt, 30, 1).SetEase(Ease::Linear).SetLoops(Tween::Endless, LoopType::Incremental);
        const auto hop = [this] { return Tweens::PunchPosition(_giftboxRt, {0, 15}, 0.4f, 0); };
        _sequence = Tweens::Sequence(this).Append(hop()).Append(hop()).SetDelay(2).SetLoops(Tween::Endless);
    }
}

}  // namespace Code
