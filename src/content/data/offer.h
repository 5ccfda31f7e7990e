/*
 * Describes a starter pack: up to two main goods, the layout that presents them, and the views and
 * colors used to show it. What it shares with other advertised offers comes from AdvertisedOffer.
 */
#pragma once

#include "content/data/offer_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "events/event_data_type.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"

namespace Code {

class OfferView;

/// How a starter pack lays out its goods.
NAMED_ENUM(RewardsType, None, SingleItem, DoubleItems, SingleItemTwoBoosters, SingleItemThreeBoosters,
           TwoItemsOneBooster, TwoItemsTwoBoosters, TwoItemsThreeBoosters, ThreeBoosters);

/// A starter pack.
struct Offer : AdvertisedOffer {
    Ref<ICurrency> LeftItem;
    Ref<ICurrency> RightItem;
    // Stored rather than worked out from the goods, so it must be kept in step with them: a layout
    // for two items needs both LeftItem and RightItem. The type is qualified because the field has
    // the same name.
    Code::RewardsType RewardsType{};
    // The three places share one view class but can each use a different template.
    Template<OfferView> GalleryView;
    Template<OfferView> NoLivesView;
    Template<OfferView> PopupView;
    Sprite IngameSprite;
    Color BgRaysColor;
    Color TopGradientColor;
    Color BotGradientColor;
    Color FontOutlineColor;

    DERIVED_RECORD(AdvertisedOffer, LeftItem, RightItem, RewardsType, GalleryView, NoLivesView, PopupView, IngameSprite,
                   BgRaysColor, TopGradientColor, BotGradientColor, FontOutlineColor);

    EventDataType Type() const override { return EventDataType::StarterPackOffer; }
};

}  // namespace Code
