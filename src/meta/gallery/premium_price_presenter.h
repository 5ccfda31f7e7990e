/*
 * Joins the premium price event to the gallery: the event works through IPremiumPriceScreens, and
 * this service answers with the gallery's cards and plates, keeping no state beyond its two
 * injected references.
 */
#pragma once

#include "events/premium_price_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class GalleryViewHelper;

/// Puts the coin price's plates on the premium levels' cards as the event asks.
class PremiumPricePresenter : public Service, public IPremiumPriceScreens {
public:
    Promise<> LoadPlate() override;
    Event<Handle<GalleryItemView>>& OnPremiumCard() override;
    Event<Handle<GalleryItemView>>& OnCardRecycled() override;
    List<Handle<GalleryItemView>> PriceableCards() const override;
    int ListEnd(const GalleryItemView& card) const override;

    // The price comes by value because it is moved on into the card.
    void AddPlate(Handle<GalleryItemView> card, Ref<Coins> price, const PremiumPriceFace& face) override;
    void UpdatePlate(GalleryItemView& card, const PremiumPriceFace& face) override;
    void RemovePlate(GalleryItemView& card) override;

private:
    AssetProvider& _assets = Inject();
    GalleryViewHelper& _gallery = Inject();
};

}  // namespace Code
