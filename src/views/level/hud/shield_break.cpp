#include "views/level/hud/shield_break.h"

#include "ui/kit/kit.h"
#include "views/level/hud/heart_half_shield_view.h"

namespace Code {
namespace {

// The shield swells a little as it breaks, and the light is gone well before the halves.
constexpr float FlashSeconds = 0.3f;
constexpr float FlashSwell = 1.18f;
constexpr float FlashAlpha = 0.95f;
// Of the shield's growth, the share over which a shield that comes on in place of a broken one stays unseen: the
// halves first read as breaking off, and only then does the next shield pop up behind them.
constexpr float RegrowWaits = 0.4f;

float GrowsAfterTheBreak(float t) {
    return t <= RegrowWaits ? 0 : Evaluate(Ease::OutBack, (t - RegrowWaits) / (1 - RegrowWaits));
}

}  // namespace

void ShieldBreak::Build(Behaviour& owner, float shieldSide) {
    _owner = &owner;
    _halves = Kit::Group(&owner, "Break").Fill();
    _flash = Kit::Icon(&owner, "ui/hud/shield_flash", shieldSide);
    _flash->SetEnabled(false);
}

void ShieldBreak::Reset() {
    _tween.Kill();
    _flash->SetEnabled(false);
}

void ShieldBreak::Play() {
    HeartHalfShieldView::SpawnPair(_halves);
    _tween.Kill();
    _flash->SetEnabled(true);
    _flash->Color = Theme::White.WithAlpha(FlashAlpha);
    Node& flash = _flash->Self().SetLocalScale(1);
    _tween = Tweens::Sequence(_owner->CurrentUse())
                 .Append(Tweens::Fade(_flash, 0, FlashSeconds).SetEase(Ease::InQuad))
                 .Join(Tweens::Scale(flash, FlashSwell, FlashSeconds))
                 .OnComplete(_owner, [this] { _flash->SetEnabled(false); });
}

Tween ShieldBreak::Grow(Node& shield, float duration) const {
    const Tween grow = Tweens::Scale(shield.SetLocalScale(0), 1, duration).SetLink(_owner->CurrentUse());
    if (_tween.IsActive()) grow.SetEase(GrowsAfterTheBreak);
    return grow;
}

}  // namespace Code
