/*
 * Slides a banner in from beyond its parent's right edge, holds it, and draws it back to its head.
 * `Init` comes before `AnimateSlide`, as it sets the starting place and the timings. Without a
 * parent `Init` changes nothing and the slide is an empty sequence.
 */
#include "ui/widgets/mode_unlock_view.h"

#include "ui/kit/kit.h"
#include "ui/widgets/ui_utils.h"

namespace Code {
namespace {

constexpr float HeadWidth = 180;

}  // namespace

void ModeUnlockView::Build() {
    Kit::Place(this).Size(720, 180);
    // The banner's left edge is measured from the parent's right edge: at 0 it is just outside, at
    // -720 wholly inside, and at -180 only the head shows.
    Self().SetAnchor({1, 0.5f}).SetPivot({0, 0.5f});
    const auto card = Kit::CardButton(this, "Open").Fill();
    card->OnClick.Connect(this, OnClick);
    _modeImage = Kit::Icon(card, {}, 132).Left(24);
    _text = Kit::Text(card).FillWidth(HeadWidth, Theme::Margin);
}

void ModeUnlockView::Init(const ModeUnlockData& data) {
    if (!Self().Parent()) return;
    Self().SetAnchoredX(Self().Parent()->Width());
    _slideDuration = data.SlideDuration;
    _showTime = data.ShowTime;
    _modeImage->Sprite = data.Sprite;
    _text->SetTerm(data.Term);
}

Tween ModeUnlockView::AnimateSlide() {
    if (!Self().Parent()) return Tweens::Sequence(this);
    SetActive(true);
    // The time grows with the parent's width: twice `IphoneWidth` takes twice `_slideDuration`.
    const float duration = _slideDuration * Self().Parent()->Width() / UiUtils::IphoneWidth;
    // An earlier slide would go on moving the same node.
    _sequence.Kill();
    return _sequence = Tweens::Sequence(this)
                           .Append(Tweens::AnchorMoveX(Self(), -Self().Width(), duration))
                           .AppendInterval(_showTime)
                           .Append(Tweens::AnchorMoveX(Self(), -HeadWidth, duration));
}

}  // namespace Code
