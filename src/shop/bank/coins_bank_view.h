#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

class AdButton;

/// A small popup that offers a booster for an ad.
class CoinsBankView : public PopupWindow {
public:
    Event<> OnAdClick;
    Event<> OnExit;

    void Build();
    void ToggleAdsButton(bool available);
    void ToggleAdsVisible(bool visible) { _adsGo->SetActive(visible); }
    void SetAdBoosterAmount(int amount);
    void SetAdBoosterIcon(const Sprite& sprite);

private:
    Handle<Node> _adsGo;
    Handle<Kit::RewardIcon> _booster;
    Handle<AdButton> _adButton;
};

}  // namespace Code
