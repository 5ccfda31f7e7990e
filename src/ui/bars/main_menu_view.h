#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// A plain start screen: a heart for a logo, and a play button that may carry a price.
class MainMenuView : public UiWindow {
public:
    Event<> OnPlayClick;

    void Build();

    /// Empty for none.
    void SetPriceLabel(std::string_view priceLabel);
    void SetHeart(bool isWinstreakEnabled);
    void SetLogoActive(bool isActive, bool isInstant);

private:
    void Awake() override;
    void Translate();

    Handle<Kit::PushButton> _playButton;
    Handle<Node> _heart;
    Handle<Image> _enabledLogo;
    Handle<Image> _disabledLogo;
    std::string _priceLabel;
    Tween _tween;
};

}  // namespace Code
