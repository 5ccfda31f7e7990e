#pragma once

#include "engine/tween/tween.h"
#include "ui/rewards/claim_reward_pre_view.h"

namespace Code {

/// Tells the tournament's final place before its gift.
class TournamentClaimRewardPreView : public ClaimRewardPreView {
public:
    void Build();
    void Setup(int place);
    void Show() override;
    Promise<> Hide() override;

private:
    Handle<CanvasGroup> _canvasGroup;
    Handle<Node> _panel;
    Handle<Image> _placeIcon;
    Handle<Label> _placeText;
    Handle<Label> _descriptionText;
    Handle<Kit::PushButton> _continueButton;
    Tween _scale;
};

}  // namespace Code
