#pragma once

#include "ui/view.h"

namespace Code {

class AdButton;

/// The bank's card that offers coins for an ad, or counts down to the next offer.
class BankRewardedCoinsView : public Behaviour {
public:
    Event<> OnClick;
    Handle<Kit::PushButton> Button;

    void Build();
    void Setup(int coins, const Sprite& coinsSprite);
    void SetActiveReadyState(bool isActive);
    void SetAdsButtonActive(bool active);
    void SetTimerText(std::string_view timerText);

private:
    void Awake() override;

    Handle<CanvasGroup> _canvasGroup;
    Handle<Kit::RewardIcon> _coins;
    Handle<AdButton> _adButton;
    Handle<Node> _timerGo;
    Handle<Label> _timerText;
};

}  // namespace Code
