#pragma once

#include "ui/view.h"

namespace Code {

class CalendarRewardsProgressView;

/// A month's header: its cup, which fills with colour as the days are done, and beside it the bar of its three gifts.
class TopCalendarView : public Behaviour {
public:
    static constexpr float Height = 270;

    Handle<CalendarRewardsProgressView> RewardsProgress;
    /// The cup is pressed: it has no level of its own, but says what fills it.
    Event<> OnCupClick;
    Handle<Node> CupRect;

    /// From 0.1 for the first day to 0.9 for the one before the last, and whole with the last.
    static float CupFill(int days, int totalDays);

    void Build();
    /// Without a picture, a placeholder stands in for the cup.
    void SetCupView(const Sprite& picture);
    void SetCupFill(int days, int totalDays);

private:
    Handle<Node> _loadingImage;
    Handle<Image> _cupImage;
    Handle<Image> _cupImageFill;
};

}  // namespace Code
