#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// The notice before an interstitial that earns a reward.
class InterProgressAdView : public PopupWindow {
public:
    void Build();
};

/// Offers the reward after such an interstitial.
class InterProgressPostAdView : public PopupWindow {
public:
    Event<> OnGetClick;

    void Build();
    /// Where the reward flies from.
    Vector2 Position() const { return _panel->Position(); }
};

}  // namespace Code
