/*
 * Registers the offer types as EventDataModel subtypes and picks the pictures for the rewards of a
 * chained pass offer. GetRewardSprite tests the kind of good in turn and hands boosters on to
 * BoosterSprite. A good with no match gets an empty sprite, so callers must allow for one.
 */
#include "content/data/offer_data.h"

#include "content/configs/booster_type.h"
#include "content/data/chained_pass_offer.h"
#include "content/data/infinite_energy_offer.h"
#include "content/data/offer.h"
#include "content/data/pass_event_offer.h"
#include "content/data/universal_offer.h"
#include "engine/core/serialize.h"
#include "playerdata/goods/goods.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, Offer);
REGISTER_SUBTYPE(EventDataModel, PassEventOffer);
REGISTER_SUBTYPE(EventDataModel, UniversalOffer);
REGISTER_SUBTYPE(EventDataModel, InfiniteEnergyOffer);
REGISTER_SUBTYPE(EventDataModel, ChainedPassOffer);

Sprite ChainedPassOffer::GetRewardSprite(const Ref<ICurrency>& good) const {
    // Code::Coins is the currency type; plain Coins is this offer's sprite, which hides it inside
    // the method.
    if (good.Is<Code::Coins>()) return Coins;
    if (good.Is<Ticket>()) return Tickets;
    // Points of other events stop here with an empty sprite, since golden tiles stand only for
    // pass event points.
    if (const auto points = good.As<EventPoints>())
        return points->EventType() == EventDataType::PassEvent ? GoldenTiles : Sprite();
    const auto booster = good.As<BoosterCurrency>();
    // Only the first entry decides: a good holding Hint and then Bomb shows the hint picture.
    return booster && !booster->Data.IsEmpty() ? BoosterSprite(booster->Data.First().BoosterType) : Sprite();
}

Sprite ChainedPassOffer::BoosterSprite(BoosterType type) const {
    switch (type) {
        case BoosterType::Hint: return HintBooster;
        case BoosterType::Magnet: return MagnetBooster;
        case BoosterType::Bomb: return BombBooster;
        default: return {};
    }
}

}  // namespace Code
