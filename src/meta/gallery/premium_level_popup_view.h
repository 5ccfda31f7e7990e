#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// Offers a premium level for a rewarded ad.
class PremiumLevelPopupView : public PopupWindow {
public:
    Event<> OnConfirmClick;
    Event<> OnNoClick;

    void Build();

    void SetImage(const Sprite& image);
    void SetCancelTerm(bool isSkip);
    /// A spinner stands in for the confirm button's caption until an ad is ready.
    void SetButtonState(bool isAdReady);
    /// Turns the rays and the picture's shine.
    void StartAnimation();
    void StopAnimation() { _animation.Kill(); }

private:
    void Awake() override;
    void SetAngle(float angle);

    Handle<Image> _image;
    Handle<Image> _premiumBgImage;
    Handle<Kit::PushButton> _confirmButton;
    Handle<Kit::PushButton> _noButton;
    Handle<Node> _noAdStateGo;
    Tween _animation;
};

}  // namespace Code
