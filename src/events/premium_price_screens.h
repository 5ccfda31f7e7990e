#pragma once

#include "foundation/prelude.h"

namespace Code {

class Coins;
class GalleryItemView;

/// What a premium level's card shows of the coin price.
struct PremiumPriceFace {
    /// The time left of the run, or of the list that holds the card when that goes first.
    std::string Timer;
    /// The player holds coins enough.
    bool Payable = false;
};

/// The coin price's plates on the premium levels' cards in the gallery, as the event asks for them. The views
/// implement it.
struct IPremiumPriceScreens {
    virtual ~IPremiumPriceScreens() = default;

    virtual Promise<> LoadPlate() = 0;
    /// Raised as a premium level's card is set up, and as a card goes back to its pool.
    virtual Event<Handle<GalleryItemView>>& OnPremiumCard() = 0;
    virtual Event<Handle<GalleryItemView>>& OnCardRecycled() = 0;
    /// The cards in the gallery now that may take a price: premium levels neither started nor completed.
    virtual List<Handle<GalleryItemView>> PriceableCards() const = 0;
    /// The second at which the list that holds the card goes, or 0 when it stays.
    virtual int ListEnd(const GalleryItemView& card) const = 0;

    /// Puts a new plate with `price` on the card, in place of any it had.
    virtual void AddPlate(Handle<GalleryItemView> card, Ref<Coins> price, const PremiumPriceFace& face) = 0;
    /// Does nothing for a card without a plate.
    virtual void UpdatePlate(GalleryItemView& card, const PremiumPriceFace& face) = 0;
    virtual void RemovePlate(GalleryItemView& card) = 0;
};

}  // namespace Code
