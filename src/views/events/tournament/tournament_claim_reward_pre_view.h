#pragma once

#include "engine/tween/tween.h"
#include "ui/rewards/claim_reward_pre_view.h"

namespace Code {

/// Tells the tournament's final place before its gift: the place's medal, the place in words, and the gift that
/// opens next.
class TournamentClaimRewardPreView : public ClaimRewardPreView {
public:
    void Build();
    /// The place, with the picture of the gift that follows it; without one, the place is told as a gift paid.
    void Setup(int place, const Sprite& gift);
    void Show() override;
    Promise<> Hide() override;
    /// The result's title stands above the card, as every claim's does.
    std::string BannerTerm() const override { return "tournament.result_title"; }
    bool TakeBackKey() override;

private:
    Handle<CanvasGroup> _canvasGroup;
    Handle<Node> _panel;
    Handle<Image> _placeIcon;
    /// The place written on a medal that bears no number of its own.
    Handle<Label> _medalNumber;
    Handle<Image> _gift;
    Handle<Label> _placeText;
    Handle<Label> _descriptionText;
    Handle<Kit::PushButton> _continueButton;
    Tween _scale;
};

}  // namespace Code
