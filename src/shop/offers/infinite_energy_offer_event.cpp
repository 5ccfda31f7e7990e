/*
 * Registers the event's kind and hands out `Data` as the base model, a conversion needing the
 * asset's full type.
 */
#include "shop/offers/infinite_energy_offer_event.h"

#include "content/data/infinite_energy_offer.h"
#include "events/event_kinds.h"

namespace Code {

REGISTER_EVENT_KIND(InfiniteEnergyOfferEvent);

Ref<EventDataModel> InfiniteEnergyOfferEvent::Model() const {
    return Data;
}

}  // namespace Code
