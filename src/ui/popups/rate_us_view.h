#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// Five stars, and a button that wakes once one is chosen.
class RateUsView : public PopupWindow {
public:
    /// Raised with the number of stars.
    Event<int> OnRate;
    Event<> OnExit;

    void Build();
    Promise<> ShowView();

private:
    void SetRating(int rating);

    List<Handle<Image>> _starIcons;
    Handle<Kit::PushButton> _rateButton;
    int _rating = 0;
};

}  // namespace Code
