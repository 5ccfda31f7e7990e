/*
 * Holds the data of an offer that pays out coins, tickets and event points, adding to the common
 * offer fields three templates of one view class for the places where it is shown.
 */
#pragma once

#include "content/data/offer_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "events/event_data_type.h"
#include "foundation/prelude.h"
#include "playerdata/goods/goods.h"

namespace Code {

// A declaration is enough here, since the class serves only as a `Template` argument.
class PassEventOfferView;

/// An offer that comes with points for the running pass event.
struct PassEventOffer : AdvertisedOffer {
    Ref<Coins> CoinsReward;
    Ref<Ticket> TicketsReward;
    Ref<EventPoints> EventPointsReward;
    Template<PassEventOfferView> GalleryView;
    Template<PassEventOfferView> NoLivesView;
    Template<PassEventOfferView> PopupView;
    Sprite IngameSprite;

    DERIVED_RECORD(AdvertisedOffer, CoinsReward, TicketsReward, EventPointsReward, GalleryView, NoLivesView, PopupView,
                   IngameSprite);

    EventDataType Type() const override { return EventDataType::PassEventOffer; }
};

}  // namespace Code
