/*
 * Builds the rating popup and reports the player's choice through events. A tap on a star only
 * stores the rating and repaints the row; the number goes out when the rate button is pressed.
 */
#include "ui/popups/rate_us_view.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr int StarCount = 5;

}  // namespace

REGISTER_TEMPLATE(RateUsView);

void RateUsView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "rate_us.title");
    Kit::Hero(popup, "emoji/smiling-face-with-hearts", Theme::Gold);
    Kit::Paragraph(popup, "rate_us.description");

    const auto stars = Kit::Row(popup, 16);
    for (int rating = 1; rating <= StarCount; ++rating) {
        const auto star = Kit::BareButton(stars, Format("Star{0}", rating)).Size(136);
        _starIcons.Add(Kit::Icon(star, "glyph/star-fill", 136, Theme::Line));
        star->OnClick.Connect(this, [this, rating] { SetRating(rating); });
    }

    _rateButton = Kit::TextButton(popup, "Rate", "rate_us.rate");
    _rateButton->OnClick.Connect(this, [this] { OnRate.Raise(_rating); });
    Kit::CloseButton(popup)->OnClick.Connect(this, OnExit);
}

Promise<> RateUsView::ShowView() {
    // A pooled view may still hold its last rating, so it is cleared before the popup is seen.
    SetRating(0);
    Enable();
    return Show();
}

void RateUsView::SetRating(int rating) {
    _rating = rating;
    // Ratings count from one and icons from zero: a rating of 3 lights icons 0, 1 and 2, and 0
    // lights none.
    for (int i = 0; i < StarCount; ++i) _starIcons[i]->Color = i < rating ? Theme::Gold.Face : Theme::Line;
    _rateButton->Interactable = rating > 0;
    _rateButton->SetTone(rating > 0 ? Theme::Green : Theme::Muted);
}

}  // namespace Code
