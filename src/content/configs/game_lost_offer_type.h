#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The kinds of offer on the lose screen. Saves hold the numbers.
NAMED_ENUM(GameLostOfferType, NoHeartsOffers, UniversalOffer = 2, OffersOld, PassOffer, InfiniteEnergyOffer,
           ChainedPassOffer = 7, GameLostOfferType_Count);

}  // namespace Code
