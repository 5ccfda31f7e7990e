/*
 * Two views for the golden tiles of a win. One shows the amount won and, when it is multiplied,
 * counts it up to the larger number while its icon swaps sprites in mid-pulse; SetupInitialView
 * stores what AnimateView reads, so it has to run first. The other is a button with an icon, a
 * multiplier caption and a timer plate, and it keeps its fade and its closing animation as tweens,
 * so that a new one can stop the one before.
 */
#include "views/level/win/golden_tiles_reward_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(GoldenTileSeparateWinView);
REGISTER_TEMPLATE(GoldenTilesRewardView);

void GoldenTileSeparateWinView::Build() {
    const auto row = Kit::Place(this).Size(320, 120).AsRow(16);
    const auto icon = Kit::Icon(row, "ui/golden_tile_won", 112);
    _rewardIcon = icon;
    _glow = Kit::Glow(Kit::Clip(icon), 112);
    _amountText = Kit::Text(row, {}, Theme::Heading);
}

void GoldenTileSeparateWinView::SetupInitialView(int baseAmount, int multAmount, bool isMult,
                                                 const Sprite& baseGoldSprite, const Sprite& multGoldSprite) {
    _tilesBase = baseAmount;
    _tilesMultiplied = multAmount;
    _isMult = isMult;
    _multGoldSprite = multGoldSprite;
    _rewardIcon->Sprite = baseGoldSprite;
    // The glow waits one icon size to one side, outside the icon's clip, and AnimateView carries
    // it to one icon size on the other: for a 112 by 112 icon, from -112 to 112 on both axes, a
    // sweep across the tile.
    _glow->SetAnchoredPosition(-_rewardIcon->Self().Size());
    ShowAmount(baseAmount);
}

Promise<> GoldenTileSeparateWinView::AnimateView() {
    // With nothing to multiply the promise is already resolved, so a caller can wait on it either
    // way.
    if (!_isMult) return Promise<>::Resolved();

    Node& icon = _rewardIcon->Self();
    // The glow runs beside the sequence, not in it. It ends after 0.95 s, well within the 2.2 s
    // that the sequence takes, so the returned promise needn't wait for it.
    Tweens::AnchorMove(_glow, icon.Size(), 0.8f).SetDelay(0.15f);
    const Tween count = Tweens::Count(this, _tilesBase, _tilesMultiplied, 1, [this](int n) { ShowAmount(n); });
    return Tweens::Sequence(this)
        .Append(Tweens::Scale(icon, 1.3f, 0.3f))
        .AppendCallback([this] { _rewardIcon->Sprite = _multGoldSprite; })
        .Append(Tweens::Scale(icon, 1, 0.3f))
        .Append(count.SetEase(Ease::Linear))
        .Append(Tweens::PunchScale(_amountText->Self(), 0.2f, 0.3f))
        .AppendInterval(0.3f);
}

void GoldenTileSeparateWinView::ShowAmount(int amount) {
    _amountText->SetText(ToString(amount));
}

void GoldenTilesRewardView::Build() {
    const auto button = Kit::BareButton(Kit::Place(this).Size(190, 210), "Multiplier").Fill();
    button->OnClick.Connect(this, OnClick);
    _goldenTileImage = Kit::Icon(button, "ui/golden_tile_won", 140).AtY(30);
    _multiplierText = Kit::OutlinedText(button).AtY(-10);
    const auto timer = Kit::TimerPlate(button, Theme::Paper, 60).Bottom();
    _timerText = timer->Caption;
    _timerCanvasGroup = timer.With<CanvasGroup>();
}

void GoldenTilesRewardView::SetIconScale(float scale) {
    _goldenTileImage->Self().SetLocalScale(scale);
}

void GoldenTilesRewardView::SetTimer(std::string_view text) {
    _timerText->SetText(text);
}

void GoldenTilesRewardView::SetupMultiplierTile(const Sprite& icon, int multiplier) {
    _goldenTileImage->Sprite = icon;
    _multiplierText->SetText(Format("x{0}", multiplier));
}

Tween GoldenTilesRewardView::ToggleTimerAndMultiplierText(bool isActive, bool instant) {
    constexpr float duration = 0.35f;
    const float alpha = isActive ? 1 : 0;
    // A fade still running would go on writing its own alpha over the value set below.
    _toggle.Kill();
    if (instant) {
        _timerCanvasGroup->Alpha = alpha;
        return {};
    }
    return _toggle = Tweens::Sequence(this)
                         .Append(Tweens::Fade(_timerCanvasGroup, alpha, duration))
                         .Join(Tweens::Fade(_multiplierText, alpha, duration));
}

// Runs for 0.95 s: 0.35 for the fade, 0.2 to swell, 0.4 to shrink away. The icon is left at scale
// 0, and SetIconScale is what brings it back.
Tween GoldenTilesRewardView::AnimateDeactivate() {
    _hide.Kill();
    return _hide = Tweens::Sequence(this)
                       .Append(ToggleTimerAndMultiplierText(false, false))
                       .Append(Tweens::Scale(_goldenTileImage->Self(), 1.1f, 0.2f))
                       .Append(Tweens::Scale(_goldenTileImage->Self(), 0, 0.4f));
}

}  // namespace Code
