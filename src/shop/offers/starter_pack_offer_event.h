#pragma once

#include "shop/offers/offer_event.h"

namespace Code {

struct Offer;

/// The starter pack: two goods and some boosters, in views of its own.
class StarterPackOfferEvent : public OfferEvent {
public:
    Ref<Code::Offer> Data;

    Ref<EventDataModel> Model() const override;

private:
    const AdvertisedOffer& Offer() const override;
    std::string PopupPrefix() const override { return "starter_pack_offer_"; }
    GameLostOfferType LostOfferType() const override { return GameLostOfferType::OffersOld; }
    std::string ViewKey(OfferViewType type) const override;
    void SetupView(OfferViewBase& view, OfferViewType type) override;
    Sprite IconSprite() const override;
    List<Ref<ICurrency>> Goods() const override;
};

}  // namespace Code
