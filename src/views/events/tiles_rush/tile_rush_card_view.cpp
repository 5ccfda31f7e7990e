#include "views/events/tiles_rush/tile_rush_card_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/layout.h"
#include "ui/kit/kit.h"
#include "views/events/tiles_rush/tile_rush_reward_item_view.h"

namespace Code {
namespace {

constexpr float FillDuration = 0.5f;
constexpr float BarHeight = 56;
constexpr float TileSize = 92;
constexpr float RewardSize = 120;
/// The bar's middle above the card's foot: the good at its end, with its amount on the corner, keeps clear of the lip.
constexpr float BarFoot = 84;
/// The count of rewards on a tag across the disc's top rim, above the picture: a line of its own, so that the timer
/// beside the title reads in full, as on every other card.
constexpr float RewardsHeight = Kit::BadgeHeightFor(Theme::LeastTextSize);
constexpr float RewardsTop = 24;
/// Of the disc, the rim around its picture.
constexpr float PictureInset = 0.14f;
/// The picture on its disc stands at the card's top right, from under its tag down to a gap above the bar that runs
/// along the card's foot, and far enough left that the good at the bar's end, in the corner, keeps a gap from it too:
/// neither lies across the disc.
constexpr float DiscTop = RewardsTop + RewardsHeight / 2;
constexpr float DiscSize = ITopPanelGalleryView::CardHeight - BarFoot - BarHeight / 2 - Theme::Gap / 2 - DiscTop;
static_assert(DiscTop + DiscSize * PictureInset >= RewardsTop + RewardsHeight, "the tag lies over the picture");
/// From the disc's middle up to the good's top, and across to its inner side, which the disc's rim keeps clear of.
constexpr float RewardBelowDisc = ITopPanelGalleryView::CardHeight - BarFoot - RewardSize / 2 - DiscTop - DiscSize / 2;
const float RewardBesideDisc = std::sqrt(std::max(
    0.f, (DiscSize / 2 + Theme::Gap / 2) * (DiscSize / 2 + Theme::Gap / 2) - RewardBelowDisc * RewardBelowDisc));
/// How far the disc's right edge stands in from the bar's right end.
const float DiscShift = std::max(0.f, RewardSize + RewardBesideDisc - DiscSize / 2);

}  // namespace

REGISTER_TEMPLATE(TileRushCardView);

/// The rush's own picture on the disc; beside the button, along the card's foot, the bar that the tapped tiles fill,
/// from the tile at its start to the reward it is filling towards at its end.
void TileRushCardView::Build() {
    const Kit::Box card = BuildCard(Theme::TileRush, Sprite("tiles_rush/hero"), "tiles_rush.title", "tiles_rush.open");
    const float discRight = -_heroDisc->AnchoredPosition().x;
    Kit::Place(_heroDisc).Size(DiscSize).Top(DiscTop).Right(discRight + DiscShift);
    Kit::Place(_hero->Self()).Fill(DiscSize * PictureInset);

    const float buttonRight = _button->Self().AnchoredPosition().x + _button->Self().Width();
    _fill = Kit::Bar(card, Theme::Gold, BarHeight)
                .FillWidth(buttonRight + Theme::Gap + TileSize / 2, discRight + RewardSize / 2)
                .Bottom(BarFoot - BarHeight / 2);
    _fill->Track->Color = Theme::Shade;
    TileRect = Kit::Icon(_fill->Self(), "ui/golden_tile_won", TileSize).Left(-TileSize / 2).AtY(0).Pivot(0.5f, 0.5f);
    const auto rewardParent = Kit::Group(_fill->Self(), "Reward").Size(RewardSize).Right(-RewardSize / 2).AtY(0);
    RewardParentRect = rewardParent;
    // The card has no room under its bar for a plate hung from the reward's foot.
    RewardView = Kit::View<TileRushRewardItemView>(rewardParent, RewardSize, TileRushRewardItemView::Amount::OnCorner);
    // In words, so that it is not taken for the bar's count of tiles.
    const auto rewards =
        Kit::Badge(card, {}, Theme::Shade, RewardsHeight).Named("Rewards").Top(RewardsTop).Right(discRight);
    _rewards = rewards;
    _rewardsText = rewards->Caption;
}

void TileRushCardView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &TileRushCardView::Translate);
    Translate();
}

void TileRushCardView::Translate() {
    _rewardsText->SetText(Format(Localization::Translate("tiles_rush.rewards"), _claimedRewards, _allRewards));
    KeepTitleLeftOf(_rewards);
    KeepDiscClearOfBar();
}

void TileRushCardView::SetCardWidth(float width) {
    TopCardView::SetCardWidth(width);
    KeepDiscClearOfBar();
}

void TileRushCardView::KeepDiscClearOfBar() {
    constexpr float LeastScale = 0.6f;
    if (!_heroDisc || !_fill) return;
    _heroDisc->SetLocalScale(1);
    Layout::Refresh(Self());
    const Rect tile = TileRect->WorldRect(), good = RewardView->Self().WorldRect();
    const auto clear = [&] {
        const Rect disc = _heroDisc->WorldRect();
        const float radius = disc.Width() / 2 + Theme::Gap / 2 * (disc.Width() / _heroDisc->Width());
        return std::ranges::all_of(std::array{tile, good}, [&](const Rect& rect) {
            const Vector2 near{std::clamp(disc.Center().x, rect.Min.x, rect.Max().x),
                               std::clamp(disc.Center().y, rect.Min.y, rect.Max().y)};
            return Length(near - disc.Center()) >= radius;
        });
    };
    for (float scale = 1; !clear() && scale > LeastScale;) {
        scale = std::max(LeastScale, scale - 0.02f);
        _heroDisc->SetLocalScale(scale);
    }
}

float TileRushCardView::FillOf(int tiles, int progress) const {
    return tiles > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(tiles), 0.0f, 1.0f) : 0.0f;
}

void TileRushCardView::Setup(int allRewards, int claimedRewards, int tiles, int progress) {
    _fillTween.Kill();
    RewardView->Self().SetLocalScale(1);
    _allRewards = allRewards;
    _claimedRewards = claimedRewards;
    _fill->Fill->FillAmount = FillOf(tiles, progress);
    _fill->Caption->SetText(Format("{0}/{1}", progress, tiles));
    ResetIsShowed();
    Translate();
}

void TileRushCardView::CountWon() {
    _claimedRewards = std::min(_claimedRewards + 1, _allRewards);
    Translate();
}

void TileRushCardView::SetCompleted() {
    Tweens::Scale(RewardView->Self(), 0, 0.3f);
    _claimedRewards = _allRewards;
    Translate();
}

// The count goes up with the bar, tile by tile, so that it never reads a figure that the bar has not yet reached.
Promise<> TileRushCardView::AnimateProgress(int tiles, int progress) {
    _fillTween.Kill();
    const Handle<Image> fill = _fill->Fill;
    const Handle<Label> caption = _fill->Caption;
    const auto count = [caption, tiles](int reached) { caption->SetText(Format("{0}/{1}", reached, tiles)); };
    _fillTween = Tweens::Value(fill, fill->FillAmount, FillOf(tiles, progress), FillDuration,
                               [fill, count, tiles](float amount) {
                                   fill->FillAmount = amount;
                                   count(static_cast<int>(std::nearbyint(amount * static_cast<float>(tiles))));
                               })
                     .OnComplete(this, [count, progress] { count(progress); });
    return _fillTween;
}

void TileRushCardView::UpdateTime(std::string_view timer) {
    _timer->Caption->SetText(timer);
}

}  // namespace Code
