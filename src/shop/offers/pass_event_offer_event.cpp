/*
 * Answers the questions OfferEvent leaves to its subclasses, using the pass event offer held in
 * Data: which view to load, how to fill it, and which icon and goods to show. Apart from Model,
 * the methods read through Data without a null check, so it has to be set before they are called.
 */
#include "shop/offers/pass_event_offer_event.h"

#include "content/configs/configs_provider.h"
#include "content/data/pass_event_offer.h"
#include "events/event_kinds.h"
#include "shop/offers/offer_views.h"

namespace Code {

REGISTER_EVENT_KIND(PassEventOfferEvent);

Ref<EventDataModel> PassEventOfferEvent::Model() const {
    return Data;
}

const AdvertisedOffer& PassEventOfferEvent::Offer() const {
    return *Data;
}

std::string PassEventOfferEvent::ViewKey(OfferViewType type) const {
    switch (type) {
        case OfferViewType::Gallery: return Data->GalleryView.Key();
        case OfferViewType::LivesLost: return Data->NoLivesView.Key();
        case OfferViewType::Popup: return Data->PopupView.Key();
    }
    return {};
}

void PassEventOfferEvent::SetupView(OfferViewBase& view, OfferViewType type) {
    // The cast gives null for any other view type, and such a view is left unfilled without an
    // error.
    if (auto* pass = dynamic_cast<PassEventOfferView*>(&view)) {
        pass->SetupCurrency(*Data, Data->Price, type, *_configs.OffersArtConfig, _currency);
    }
}

Sprite PassEventOfferEvent::IconSprite() const {
    return Data->IngameSprite;
}

List<Ref<ICurrency>> PassEventOfferEvent::Goods() const {
    List<Ref<ICurrency>> goods{Data->CoinsReward, Data->TicketsReward, Data->EventPointsReward};
    goods.AddRange(Data->Boosters);
    return goods;
}

}  // namespace Code
