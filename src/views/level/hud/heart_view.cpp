/*
 * Draws one heart from three pictures: the shield behind, the main heart, and a spent heart laid
 * over it for the moment of loss. `_tween` carries punches and hops, `_greying` the cross-fade of
 * a loss, and `_scaleTween` a heart's arrival and growth. Whether `_scaleTween` is active also
 * serves as state: IsSpent, AnimateKept and AnimateTakeHeart read it to tell a heart that is still
 * coming. As hearts are pooled, Init clears the last use before SetHeartSprite picks the picture.
 */
#include "views/level/hud/heart_view.h"

#include "ui/kit/kit.h"
#include "ui/kit/lives.h"

namespace Code {

REGISTER_TEMPLATE(HeartView);

namespace {
constexpr float PunchDuration = 0.45f;
constexpr float PunchAmount = 0.4f;
constexpr float ShieldSide = 124;
const Vector2 DefaultHeartSize{100, 100};
const Vector2 ShieldHeartSize{62, 62};
}  // namespace

void HeartView::Build() {
    Kit::Place(this).Size(Side);
    _shieldFull = Kit::Icon(this, "ui/hud/shield", ShieldSide);
    _break.Build(*this, ShieldSide);
    _mainImage = Kit::Icon(this, Lives::Picture(LivesKind::Hearts), DefaultHeartSize.x);
    _spentImage = Kit::Icon(_mainImage->Self()).Fill();
    Lives::Show(*_spentImage, LivesKind::Hearts, false);
    _spentImage->SetEnabled(false);
}

// Leaves the main picture and `_isLeft` as the last use had them, so a call to SetHeartSprite has
// to follow.
void HeartView::Init() {
    _greying.Kill();
    _scaleTween.Kill();
    _spentImage->SetEnabled(false);
    _spentImage->Color.A = Lives::SpentHeartAlpha;
    _losing = false;
    _break.Reset();
    SetShieldSpriteInstant(false);
    _mainImage->Self().SetLocalScale(1);
}

void HeartView::SetHeartSprite(HeartState heartState) {
    _isLeft = heartState == HeartState::Regular;
    Lives::Show(*_mainImage, LivesKind::Hearts, _isLeft);
}

void HeartView::SetShieldSpriteInstant(bool shieldActive) {
    _shieldFull->SetEnabled(shieldActive);
    _shieldFull->Self().SetLocalScale(1);
    // The heart shrinks from 100 to 62 to fit inside the shield's 124.
    _mainImage->Self().SetSizeDelta(shieldActive ? ShieldHeartSize : DefaultHeartSize);
}

bool HeartView::WearsShield() const {
    // The shield's picture is the only record of it. The animations switch it at their start, so
    // the answer changes before they end.
    return _shieldFull->Enabled();
}

Promise<> HeartView::AnimateTakeHeart() {
    // It swells red, and greys as it shrinks back: the spent heart shows through it as it fades, and stands alone once
    // the punch has ended.
    _losing = true;
    _greying.Kill();
    if (_scaleTween.IsActive()) {
        // Given back and not yet arrived, or still growing in: it has come, and is the one lost.
        _scaleTween.Kill();
        SetHeartSprite(HeartState::Regular);
        _mainImage->Self().SetLocalScale(1);
    }
    constexpr float spent = Lives::SpentHeartAlpha;
    _spentImage->SetEnabled(true);
    _spentImage->Color.A = 0;
    // Nothing fades for the first 0.225 s, while the heart swells; both fades then fill the other
    // 0.225 s and end with the 0.45 s punch.
    _greying = Tweens::Sequence(CurrentUse())
                   .AppendInterval(PunchDuration / 2)
                   .Append(Tweens::Fade(_mainImage, 0, PunchDuration / 2).SetEase(Ease::Linear))
                   .Join(Tweens::Fade(_spentImage, spent, PunchDuration / 2).SetEase(Ease::Linear));
    // The heart becomes Empty only here, when the punch completes, and `_losing` stands for the
    // loss until then.
    return Punch(PunchAmount).OnComplete(this, [this] {
        _greying.Kill();
        _spentImage->Color.A = spent;
        _spentImage->SetEnabled(false);
        _losing = false;
        SetHeartSprite(HeartState::Empty);
    });
}

// One given back and not yet arrived is still to be lost.
bool HeartView::IsSpent() const {
    // `_isLeft` stays true while a loss plays, so `_losing` has to cover that time. An arriving
    // heart is drawn empty at first, but its active `_scaleTween` keeps it from counting as spent.
    return _losing || (!_isLeft && !_scaleTween.IsActive());
}

void HeartView::AnimateKept(float delay) {
    // A heart still growing in would be left at the scale the hop found it at.
    if (_scaleTween.IsActive()) return;
    _tween.Kill(true);
    _tween = Lives::HopKept(_mainImage->Self(), delay, CurrentUse());
}

Tween HeartView::AnimateActivate() {
    _scaleTween.Kill();
    Node& heart = _mainImage->Self().SetLocalScale(0);
    return _scaleTween = Tweens::Sequence(CurrentUse())
                             .Append(Tweens::Scale(heart, 1.1f, 0.4f))
                             .Append(Tweens::Scale(heart, 1, 0.2f));
}

void HeartView::Arrive(float delay) {
    SetHeartSprite(HeartState::Empty);
    _scaleTween.Kill();
    _scaleTween = Tweens::DelayedCall(CurrentUse(), delay, [this] {
        // The state turns Regular before AnimateActivate replaces `_scaleTween`, so IsSpent stays
        // false through the change from waiting to growing.
        SetHeartSprite(HeartState::Regular);
        AnimateActivate();
    });
}

Promise<> HeartView::AnimateShieldActivate() {
    _shieldFull->SetEnabled(true);
    _break.Grow(_shieldFull->Self(), PunchDuration);
    Tweens::Resize(_mainImage->Self(), ShieldHeartSize, PunchDuration).SetLink(CurrentUse());
    // A negative amount makes the heart dip instead of swell, while its size changes over the same
    // 0.45 s.
    return Punch(-PunchAmount);
}

Promise<> HeartView::AnimateShieldReturnToDefault() {
    _shieldFull->SetEnabled(false);
    Tweens::Resize(_mainImage->Self(), DefaultHeartSize, PunchDuration).SetLink(CurrentUse());
    return Punch(-PunchAmount);
}

void HeartView::AnimateHeartDefence() {
    _break.Play();
}

Tween HeartView::Punch(float amount) {
    // Finishes a running punch or hop first, so that the new punch starts from the resting scale
    // and not from one caught midway.
    _tween.Kill(true);
    return _tween = Tweens::PunchScale(_mainImage->Self(), amount, PunchDuration, 0, 1).SetLink(CurrentUse());
}

}  // namespace Code
