#include "views/level/hud/heart_view.h"

#include "ui/kit/kit.h"
#include "ui/kit/lives.h"
#include "views/level/hud/heart_half_shield_view.h"

namespace Code {

REGISTER_TEMPLATE(HeartView);

namespace {
constexpr float PunchDuration = 0.45f;
constexpr float PunchAmount = 0.4f;
constexpr float ShieldSide = 124;
const Vector2 DefaultHeartSize{100, 100};
const Vector2 ShieldHeartSize{62, 62};
// The blow: the shield flashes white and swells a little as it breaks, and the light is gone well before the halves.
constexpr float FlashSeconds = 0.3f;
constexpr float FlashSwell = 1.18f;
constexpr float FlashAlpha = 0.95f;
// Of the shield's growth, the share over which a shield that comes on in place of a broken one stays unseen: the
// halves first read as breaking off the heart, and only then does the next shield pop up behind them.
constexpr float RegrowWaits = 0.4f;

float GrowsAfterTheBreak(float t) {
    return t <= RegrowWaits ? 0 : Evaluate(Ease::OutBack, (t - RegrowWaits) / (1 - RegrowWaits));
}
}  // namespace

void HeartView::Build() {
    Kit::Place(this).Size(Side);
    _shieldFull = Kit::Icon(this, "ui/hud/shield", ShieldSide);
    _breakLayer = Kit::Group(this, "Break").Fill();
    _flash = Kit::Icon(this, "ui/hud/shield_flash", ShieldSide);
    _flash->SetEnabled(false);
    _mainImage = Kit::Icon(this, Lives::Picture(LivesKind::Hearts), DefaultHeartSize.x);
    _spentImage = Kit::Icon(_mainImage->Self()).Fill();
    Lives::Show(*_spentImage, LivesKind::Hearts, false);
    _spentImage->SetEnabled(false);
}

void HeartView::Init() {
    _greying.Kill();
    _scaleTween.Kill();
    _spentImage->SetEnabled(false);
    _spentImage->Color.A = Lives::SpentHeartAlpha;
    _losing = false;
    _flashTween.Kill();
    _flash->SetEnabled(false);
    SetShieldSpriteInstant(false);
    _mainImage->Self().SetLocalScale(1);
}

void HeartView::SetHeartSprite(HeartState heartState) {
    Lives::Show(*_mainImage, LivesKind::Hearts, heartState == HeartState::Regular);
}

void HeartView::SetShieldSpriteInstant(bool shieldActive) {
    _shieldFull->SetEnabled(shieldActive);
    _shieldFull->Self().SetLocalScale(1);
    _mainImage->Self().SetSizeDelta(shieldActive ? ShieldHeartSize : DefaultHeartSize);
}

bool HeartView::WearsShield() const {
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
    _greying = Tweens::Sequence(CurrentUse())
                   .AppendInterval(PunchDuration / 2)
                   .Append(Tweens::Fade(_mainImage, 0, PunchDuration / 2).SetEase(Ease::Linear))
                   .Join(Tweens::Fade(_spentImage, spent, PunchDuration / 2).SetEase(Ease::Linear));
    return Punch(PunchAmount).OnComplete(this, [this] {
        _greying.Kill();
        _spentImage->Color.A = spent;
        _spentImage->SetEnabled(false);
        _losing = false;
        SetHeartSprite(HeartState::Empty);
    });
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
        SetHeartSprite(HeartState::Regular);
        AnimateActivate();
    });
}

Promise<> HeartView::AnimateShieldActivate() {
    const bool replacesBroken = _flashTween.IsActive();
    _shieldFull->SetEnabled(true);
    const Tween grow = Tweens::Scale(_shieldFull->Self().SetLocalScale(0), 1, PunchDuration).SetLink(CurrentUse());
    if (replacesBroken) grow.SetEase(GrowsAfterTheBreak);
    Tweens::Resize(_mainImage->Self(), ShieldHeartSize, PunchDuration).SetLink(CurrentUse());
    return Punch(-PunchAmount);
}

Promise<> HeartView::AnimateShieldReturnToDefault() {
    _shieldFull->SetEnabled(false);
    Tweens::Resize(_mainImage->Self(), DefaultHeartSize, PunchDuration).SetLink(CurrentUse());
    return Punch(-PunchAmount);
}

// The shield takes the blow over the heart, which stays whole in front of it: it flashes and falls apart in two.
void HeartView::AnimateHeartDefence() {
    HeartHalfShieldView::SpawnPair(_breakLayer);
    _flashTween.Kill();
    _flash->SetEnabled(true);
    _flash->Color = Theme::White.WithAlpha(FlashAlpha);
    Node& flash = _flash->Self().SetLocalScale(1);
    _flashTween = Tweens::Sequence(CurrentUse())
                      .Append(Tweens::Fade(_flash, 0, FlashSeconds).SetEase(Ease::InQuad))
                      .Join(Tweens::Scale(flash, FlashSwell, FlashSeconds))
                      .OnComplete(this, [this] { _flash->SetEnabled(false); });
}

Tween HeartView::Punch(float amount) {
    _tween.Kill(true);
    return _tween = Tweens::PunchScale(_mainImage->Self(), amount, PunchDuration, 0, 1).SetLink(CurrentUse());
}

}  // namespace Code
