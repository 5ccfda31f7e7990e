#pragma once

#include "events/scheduled_event.h"

namespace Code {

struct InfiniteEnergyOffer;

/// The scheduler's kind for an `InfiniteEnergyOffer` asset. It runs and ends like any offer, but has no place to
/// show itself in, and the shipped schedule runs none.
class InfiniteEnergyOfferEvent : public ScheduledEvent {
public:
    Ref<InfiniteEnergyOffer> Data;

    Ref<EventDataModel> Model() const override;
    std::string GetPopupID() const override { return "infinite_energy_offer_" + RemoteID; }
};

}  // namespace Code
