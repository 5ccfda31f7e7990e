/*
 * Draws a progress bar with its reward at the right end: a tile with a count, or a gift without
 * one. SetProgress keeps the share in `_progress`, so that SetWidth can size the fill again, and
 * hands each caller a promise for the end of the fill. The reward has two tweens, `_iconTween` for
 * showing and hiding it and `_textSequence` for the count that floats away. Those animations leave
 * scales, alphas and positions changed, and SetBarReward and SetModifierAmount put them back for
 * the next reward.
 */
#include "views/level/hud/level_tap_chain_bar_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_NESTED_SCENE_VIEW(LevelTapChainBarView);

namespace {

constexpr float BarHeight = 40;
constexpr float IconShowDuration = 0.5f;
constexpr float IconHideDuration = 0.25f;

Sprite SpriteOf(ModifierType type) {
    switch (type) {
        case ModifierType::Gold: return Sprite("ui/golden_tile");
        case ModifierType::Timer: return Sprite("emoji/stopwatch");
        case ModifierType::Bomb: return Sprite("emoji/bomb");
    }
    throw std::out_of_range("type");
}

}  // namespace

void LevelTapChainBarView::Build() {
    Kit::Place(this).Size(ProgressMaxWidth, BarHeight);
    Kit::Rounded(this, Theme::Line, Theme::FullyRound);
    // Held at the left with no width, so that the fill grows to the right.
    _fill = Kit::Rounded(this, Theme::Violet, Theme::FullyRound).Size(0, BarHeight).Left();

    const auto reward = Kit::Group(this, "Reward").Size(0).Right(-62).AtY(4);
    _rewardIconGroup = reward.With<CanvasGroup>();
    _goldGlow = Kit::Glow(reward, 230, Theme::Gold).Hidden();
    _rewardImage = Kit::Icon(reward, {}, 116).Named("Tile");

    // The count stands in the tile's lower corner, on its face rather than over its edge.
    const auto amount = Kit::OutlinedText(Kit::Group(reward, "Amount").At(30, -28), {}, 50).Size(54, 56);
    _goldText = amount;
    _goldTextGroup = amount.With<CanvasGroup>();
}

Promise<> LevelTapChainBarView::SetProgress(bool isInstant, float fill) {
    const Promise<> filled = Promise<>::Pending();
    // The promise of the call before is taken out here, since killing its tween below keeps that
    // tween's OnComplete from resolving it.
    const Promise<> superseded = std::exchange(_filled, filled);
    _progress = Clamp01(fill);
    const Vector2 size{_progress * Self().Size().x, BarHeight};

    _fillTween.Kill();
    if (isInstant) {
        _fill->Self().SetSizeDelta(size);
        filled.Resolve();
    } else {
        _fillTween =
            Tweens::Resize(_fill->Self(), size, ProgressFillDuration).OnComplete(this, [filled] { filled.Resolve(); });
    }
    // Resolved last, so that whoever waited on the earlier fill goes on with the new one already
    // in place.
    if (superseded) superseded.Resolve();
    return filled;
}

void LevelTapChainBarView::SetWidth(float width) {
    if (width == Self().Size().x) return;
    Kit::Place(this).Width(width);
    // The running fill aims at a size for the old width. Completing it resolves its promise, and
    // the line below then sets the right size: at progress 0.5 and width 600, the fill is 300.
    _fillTween.Complete(true);
    _fill->Self().SetSizeDelta({_progress * width, BarHeight});
}

void LevelTapChainBarView::SetPremiumState(bool isPremium) {
    _goldGlow->SetActive(isPremium);
    _fill->Color = isPremium ? Theme::Gold : Theme::Violet;
}

Color LevelTapChainBarView::FillColor() const {
    return _fill->Color;
}

void LevelTapChainBarView::SetBoosterSprite() {
    _rewardImage->Sprite = Sprite("emoji/wrapped-gift");
    _goldText->SetActive(false);
}

void LevelTapChainBarView::SetCellSprite(ModifierType type, const Sprite& goldSprite) {
    // The given sprite counts for gold alone and only when it is set; otherwise the type's own
    // picture is used.
    SetCellSprite(type == ModifierType::Gold && goldSprite ? goldSprite : SpriteOf(type));
}

void LevelTapChainBarView::SetCellSprite(const Sprite& sprite) {
    _rewardImage->Sprite = sprite;
    _goldText->SetActive(true);
}

void LevelTapChainBarView::SetModifierAmount(int amount) {
    // ShowInstantGoldProgress leaves the count transparent and 50 higher, so both are undone
    // before the new number is set.
    _goldTextGroup->Alpha = 1;
    _goldText->Self().SetAnchoredPosition({0, 0});
    _goldText->SetText(ToString(amount));
}

void LevelTapChainBarView::SetBarReward(bool isInstant) {
    _iconTween.Kill();
    Node& group = _rewardIconGroup->Self().SetLocalScale(1);
    // HideIcon shrinks and fades either the whole group or the picture alone, so both are
    // restored, whichever it was.
    _rewardImage->Self().SetLocalScale(1);
    _rewardImage->Color.A = 1;
    // When not instant, the group starts at alpha 0 and the sequence below fades it in.
    SetIconVisible(isInstant);
    if (isInstant) return;
    _iconTween = Tweens::Sequence(this)
                     .Append(Tweens::Fade(_rewardIconGroup, 1, IconShowDuration))
                     .Join(Tweens::PunchScale(group, 0.1f, IconShowDuration, 0, 1));
}

void LevelTapChainBarView::SetIconVisible(bool isVisible) {
    _rewardIconGroup->Alpha = isVisible ? 1 : 0;
}

Promise<> LevelTapChainBarView::HideIcon(bool onlyIcon) {
    _iconTween.Kill(true);
    // With `onlyIcon` the picture alone goes, and the count and the glow keep their places;
    // otherwise the whole group goes.
    Node& shrinking = onlyIcon ? _rewardImage->Self() : _rewardIconGroup->Self();
    return _iconTween = Tweens::Sequence(this)
                            .Append(Tweens::Scale(shrinking, 0.3f, IconHideDuration))
                            .Join(onlyIcon ? Tweens::Fade(_rewardImage, 0, IconHideDuration)
                                           : Tweens::Fade(_rewardIconGroup, 0, IconHideDuration));
}

Promise<> LevelTapChainBarView::ShowInstantGoldProgress() {
    _textSequence.Kill();
    // The count rises for 0.7 s and fades from 0.5 s to 0.7 s, so both end together.
    return _textSequence = Tweens::Sequence(this)
                               .Append(Tweens::AnchorMoveY(_goldText->Self(), 50, 0.7f))
                               .Insert(0.5f, Tweens::Fade(_goldTextGroup, 0, 0.2f));
}

Vector2 LevelTapChainBarView::RewardIconRectPosition() const {
    return _rewardImage->Self().Position();
}

}  // namespace Code
