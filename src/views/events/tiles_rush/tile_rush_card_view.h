#pragma once

#include "engine/tween/tween.h"
#include "ui/widgets/top_card_view.h"

namespace Code {

class TileRushRewardItemView;

/// The tiles rush's card in the gallery's carousel: the next reward, and the golden tiles gathered towards it.
class TileRushCardView : public TopCardView {
public:
    static constexpr float MaxFill = 584;

    Handle<TileRushRewardItemView> RewardView;
    /// Where the counted tiles fly to.
    Handle<Node> TileRect;
    /// Where a claimed reward returns after its flight.
    Handle<Node> RewardParentRect;

    void Build();
    void Awake() override;
    CardViewType Type() const override { return CardViewType::TilesRush; }

    void Setup(int allRewards, int claimedRewards, int tiles, int progress);
    /// Counts the reward that the bar has just filled towards as won, while it is still being paid.
    void CountWon();
    void SetCompleted();
    Promise<> AnimateProgress(int tiles, int progress);
    void UpdateTime(std::string_view timer);

protected:
    void SetCardWidth(float width) override;

private:
    void Translate();
    /// On a card narrowed in the carousel the disc shrinks into its corner until it keeps clear of the bar's tile and
    /// good, as it does at the card's own width.
    void KeepDiscClearOfBar();
    float FillOf(int tiles, int progress) const;

    Handle<Kit::ProgressBar> _fill;
    /// The tag that gives the count of rewards.
    Handle<Node> _rewards;
    Handle<Label> _rewardsText;
    int _allRewards = 0;
    int _claimedRewards = 0;
    Tween _fillTween;
};

}  // namespace Code
