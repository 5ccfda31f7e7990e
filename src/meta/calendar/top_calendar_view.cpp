#include "meta/calendar/top_calendar_view.h"

#include "ui/kit/kit.h"
#include "ui/widgets/calendar_rewards_progress_view.h"

namespace Code {
namespace {

constexpr float CupSize = 230;

}  // namespace

REGISTER_TEMPLATE(TopCalendarView);

float TopCalendarView::CupFill(int days, int totalDays) {
    if (days <= 0) return 0;
    if (days >= totalDays) return 1;
    if (days == 1) return 0.1f;
    return 0.1f + 0.8f * static_cast<float>(days - 1) / static_cast<float>(totalDays - 2);
}

void TopCalendarView::Build() {
    Kit::Place(this).FillWidth().Height(Height);
    const auto card = Kit::Card(this).Fill();
    const auto cup = Kit::Group(card, "Cup").Size(CupSize).Top(20);
    Kit::Glow(cup, CupSize * 1.4f, Theme::Gold.WithAlpha(0.35f));
    _loadingImage = Kit::Spinner(cup, 80);
    _cupImage = Kit::Icon(cup, {}, CupSize).Fill();
    _cupImageFill = Kit::Icon(cup, {}, CupSize).Fill();
    _cupImageFill->FillMethod = FillMethod::Vertical;
    // The bubbles stand over the cup, clear of the gifts' counts and of the month below.
    RewardsProgress =
        Kit::View<CalendarRewardsProgressView>(card, Theme::ContentWidth - 200, true).FillWidth(100).Bottom(16);
}

void TopCalendarView::SetCupView(const Sprite& picture) {
    const bool hasPicture = static_cast<bool>(picture);
    _loadingImage->SetActive(!hasPicture);
    _cupImage->Sprite = _cupImageFill->Sprite = picture;
    // The cup is a faint outline until the days fill it with colour.
    _cupImage->Color = hasPicture ? Theme::Ink.WithAlpha(0.3f) : Theme::Clear;
    _cupImageFill->Color = hasPicture ? Theme::White : Theme::Clear;
}

void TopCalendarView::SetCupFill(int days, int totalDays) {
    Tweens::Kill(_cupImageFill->Self());
    _cupImageFill->FillAmount = CupFill(days, totalDays);
}

}  // namespace Code
