#include "views/events/tiles_rush/tile_rush_card_view.h"

#include "engine/ui/layout.h"
#include "ui/kit/kit.h"
#include "views/events/tiles_rush/tile_rush_reward_item_view.h"

namespace Code {
namespace {

constexpr float FillDuration = 0.5f;
constexpr float BarWidth = 270;
constexpr float RewardSize = 140;
/// Above the bar's middle, so that the good stands on the bar's end.
constexpr float RewardRise = 16;
/// The count of rewards on a tag across the disc's top rim, above the picture: a line of its own, so that the timer
/// beside the title reads in full, as on every other card.
constexpr float RewardsHeight = Kit::BadgeHeightFor(Theme::LeastTextSize);
constexpr float RewardsRise = 14;

}  // namespace

REGISTER_TEMPLATE(TileRushCardView);

/// The rush's own picture on the disc; beneath it the bar that the tapped tiles fill, from the tile at its start to the
/// reward it is filling towards at its end.
void TileRushCardView::Build() {
    BuildCard(Theme::TileRush, Sprite("tiles_rush/hero"), "tiles_rush.title", "tiles_rush.open");
    _fill = Kit::Bar(_heroDisc, Theme::Gold, 56).Width(BarWidth).At(-40, -140);
    _fill->Track->Color = Theme::Shade;
    TileRect = Kit::Icon(_fill->Self(), "ui/golden_tile", 92).Left(-46).AtY(0).Pivot(0.5f, 0.5f);
    const auto rewardParent =
        Kit::Group(_fill->Self(), "Reward").Size(RewardSize).Right(-RewardSize / 2).AtY(RewardRise);
    RewardParentRect = rewardParent;
    // The card has no room under its bar for a plate hung from the reward's foot.
    RewardView = Kit::View<TileRushRewardItemView>(rewardParent, RewardSize, TileRushRewardItemView::Amount::OnCorner);
    // In words, so that it is not taken for the bar's count of tiles.
    const auto rewards = Kit::Badge(_heroDisc, {}, Theme::Shade, RewardsHeight).Named("Rewards").Top(-RewardsRise);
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

Promise<> TileRushCardView::AnimateProgress(int tiles, int progress) {
    _fillTween.Kill();
    _fill->Caption->SetText(Format("{0}/{1}", progress, tiles));
    const Handle<Image> fill = _fill->Fill;
    _fillTween = Tweens::Value(fill, fill->FillAmount, FillOf(tiles, progress), FillDuration,
                               [fill](float amount) { fill->FillAmount = amount; });
    return _fillTween;
}

void TileRushCardView::UpdateTime(std::string_view timer) {
    _timer->Caption->SetText(timer);
}

}  // namespace Code
