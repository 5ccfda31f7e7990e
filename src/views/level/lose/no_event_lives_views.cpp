/*
 * Fills the shared restore panel for lives of a given kind, using that kind's picture both as the
 * hero and on the amount tags. The amounts are set separately for the ad and the price.
 */
#include "views/level/lose/no_event_lives_views.h"

#include "content/configs/heart_restore.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

// A value outside the two cases throws instead of showing a wrong amount.
const char* AmountText(HeartRestoreType restoreType) {
    switch (restoreType) {
        case HeartRestoreType::AllHearts: return "MAX";
        case HeartRestoreType::OneHeart: return "+1";
    }
    throw std::out_of_range("restoreType");
}

}  // namespace

REGISTER_TEMPLATE(NoEnergyView);
REGISTER_TEMPLATE(NoKeysView);

void NoEventLivesView::BuildFor(const char* titleTerm, LivesKind kind) {
    const char* picture = Lives::Picture(kind);
    // Comes first, since it creates the two buttons that the tags below hang on.
    BuildRestorePanel({titleTerm, "lose.description", picture, Theme::Gold});
    _hasOnlyAdCaption = false;
    _watchAmountText = Kit::AmountTag(ADButton->Body, Sprite(picture));
    _coinAmountText = Kit::AmountTag(_priceButton->Body, Sprite(picture));
}

void NoEventLivesView::SetPriceRestoreAmount(HeartRestoreType restoreType, std::string_view priceLabel) {
    _coinAmountText->SetText(AmountText(restoreType));
    SetPrice(priceLabel);
}

void NoEventLivesView::SetAdRestoreAmount(HeartRestoreType restoreType) {
    _watchAmountText->SetText(AmountText(restoreType));
}

}  // namespace Code
