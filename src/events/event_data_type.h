#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The kinds of scheduled event and offer. Configs and saves hold the numbers.
NAMED_ENUM(EventDataType, CommonEvent, Collection, StarterPackOffer, BookEvent = 4, DiggingEvent, PassEvent,
           PassEventOffer, TravelEvent, UniversalOffer, InfiniteEnergyOffer, TournamentEvent, PremiumPricedEvent,
           ChainedPassOffer, CommonKeysEvent, LeaguesEvent, LinesEvent);

}  // namespace Code
