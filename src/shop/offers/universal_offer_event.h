#pragma once

#include "shop/offers/offer_event.h"

namespace Code {

struct UniversalOffer;

/// An offer of any goods, in the shared views with its own pictures. It also stands on the win screen.
class UniversalOfferEvent : public OfferEvent {
public:
    Ref<UniversalOffer> Data;

    Ref<EventDataModel> Model() const override;

private:
    const AdvertisedOffer& Offer() const override;
    std::string PopupPrefix() const override { return "pass_event_offer_"; }
    GameLostOfferType LostOfferType() const override { return GameLostOfferType::UniversalOffer; }
    std::string ViewKey(OfferViewType type) const override;
    void SetupView(OfferViewBase& view, OfferViewType type) override;
    Sprite IconSprite() const override;
    List<Ref<ICurrency>> Goods() const override;
    bool IconShowsDiscount() const override { return true; }
    bool ShowsWinIcon() const override;
    bool ReportsCardShows() const override { return true; }
    bool HoldsPopupWhileBuying() const override { return true; }
    void RestoreAfterLoseScreenPurchase() override;
};

}  // namespace Code
