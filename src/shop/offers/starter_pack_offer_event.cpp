/*
 * Supplies OfferEvent with what is particular to the starter pack, all of it read from Data: the
 * view keys, the price, the icon and the goods. Data has to be set before these are asked for,
 * since it is dereferenced without a check.
 */
#include "shop/offers/starter_pack_offer_event.h"

#include "content/configs/configs_provider.h"
#include "content/data/offer.h"
#include "events/event_kinds.h"
#include "shop/offers/offer_views.h"

namespace Code {

REGISTER_EVENT_KIND(StarterPackOfferEvent);

Ref<EventDataModel> StarterPackOfferEvent::Model() const {
    return Data;
}

const AdvertisedOffer& StarterPackOfferEvent::Offer() const {
    return *Data;
}

std::string StarterPackOfferEvent::ViewKey(OfferViewType type) const {
    switch (type) {
        case OfferViewType::Gallery: return Data->GalleryView.Key();
        case OfferViewType::LivesLost: return Data->NoLivesView.Key();
        case OfferViewType::Popup: return Data->PopupView.Key();
    }
    // Reached only by a type outside the three cases, which gets an empty key.
    return {};
}

void StarterPackOfferEvent::SetupView(OfferViewBase& view, OfferViewType type) {
    if (auto* pack = dynamic_cast<OfferView*>(&view)) {
        pack->SetupCurrency(*Data, Data->Price, type, *_configs.OffersArtConfig, _currency);
    }
}

Sprite StarterPackOfferEvent::IconSprite() const {
    return Data->IngameSprite;
}

List<Ref<ICurrency>> StarterPackOfferEvent::Goods() const {
    // The left item comes first, then the right one, then the boosters in their stored order.
    List<Ref<ICurrency>> goods{Data->LeftItem, Data->RightItem};
    goods.AddRange(Data->Boosters);
    return goods;
}

}  // namespace Code
