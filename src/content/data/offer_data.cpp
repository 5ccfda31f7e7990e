#include "content/data/offer_data.h"

#include "content/data/infinite_energy_offer.h"
#include "content/data/offer.h"
#include "content/data/pass_event_offer.h"
#include "content/data/universal_offer.h"
#include "engine/core/serialize.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, Offer);
REGISTER_SUBTYPE(EventDataModel, PassEventOffer);
REGISTER_SUBTYPE(EventDataModel, UniversalOffer);
REGISTER_SUBTYPE(EventDataModel, InfiniteEnergyOffer);

}  // namespace Code
