#include "meta/calendar/top_calendar_view.h"

#include "content/configs/view_kinds.h"
#include "ui/kit/kit.h"
#include "ui/widgets/calendar_rewards_progress_view.h"
#include "ui/widgets/gallery_picture_material.h"

namespace Code {
namespace {

constexpr float CupSize = 200;
constexpr float CupLeft = 36;
/// Between the cup and the start of the bar.
constexpr float CupGap = 20;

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
    // The cup leads the row, the gifts' bar runs from it: the month's grid below keeps the room.
    const auto cup = Kit::Group(card, "Cup").Size(CupSize).Left(CupLeft).AtY(Theme::Lip / 2);
    Kit::Glow(cup, CupSize * 1.4f, Theme::Gold.WithAlpha(0.35f));
    _loadingImage = Kit::Spinner(cup, 80);
    _cupImage = Kit::Icon(cup, {}, CupSize).Fill();
    _cupImageFill = Kit::Icon(cup, {}, CupSize).Fill();
    _cupImageFill->FillMethod = FillMethod::Vertical;
    CupRect = cup.Root;
    const auto press = Kit::BareButton(cup, "Cup").Fill();
    press->OnClick.Connect(this, [this] { OnCupClick.Raise(); });
    // The bubbles open beside the gifts, over the bar, clear of the month below and of the title above.
    RewardsProgress =
        Kit::View<CalendarRewardsProgressView>(card, Theme::ContentWidth - CupLeft - CupSize - CupGap, true)
            .FillWidth(CupLeft + CupSize + CupGap, 30)
            .AtY(Theme::Lip / 2 - CalendarRewardsProgressView::BarY);
}

void TopCalendarView::SetCupView(const Sprite& picture) {
    const bool hasPicture = static_cast<bool>(picture);
    _loadingImage->SetActive(!hasPicture);
    _cupImage->Sprite = _cupImageFill->Sprite = picture;
    // The cup is grey, as a picture still to win is in the gallery, until the month's won days fill it with colour.
    _cupImage->Material = GalleryPictureMaterial(GalleryIconsType::Grayscale);
    _cupImage->Color = _cupImageFill->Color = hasPicture ? Theme::White : Theme::Clear;
}

void TopCalendarView::SetCupFill(int days, int totalDays) {
    Tweens::Kill(_cupImageFill->Self());
    _cupImageFill->FillAmount = CupFill(days, totalDays);
}

}  // namespace Code
