/*
 * Declares an offer event that differs from others only in what its overrides answer. Those
 * overrides are private, so outside code reaches them through the OfferEvent base, while Data and
 * Model stay open to it.
 */
#pragma once

#include "shop/offers/offer_event.h"

namespace Code {

// Declared only by name, which is enough for the Ref below; code that reads its fields needs
// content/data/pass_event_offer.h.
struct PassEventOffer;

/// Coins, tickets, points for the running pass event and three boosters, at a discount.
class PassEventOfferEvent : public OfferEvent {
public:
    Ref<PassEventOffer> Data;

    Ref<EventDataModel> Model() const override;

private:
    const AdvertisedOffer& Offer() const override;
    std::string PopupPrefix() const override { return "pass_event_offer_"; }
    GameLostOfferType LostOfferType() const override { return GameLostOfferType::PassOffer; }
    std::string ViewKey(OfferViewType type) const override;
    void SetupView(OfferViewBase& view, OfferViewType type) override;
    Sprite IconSprite() const override;
    List<Ref<ICurrency>> Goods() const override;
    bool IconShowsDiscount() const override { return true; }
    bool ReportsCardShows() const override { return true; }
};

}  // namespace Code
