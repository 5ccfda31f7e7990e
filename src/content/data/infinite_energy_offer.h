#pragma once

#include "engine/scene/template.h"
#include "events/event_data_model.h"
#include "events/event_data_type.h"
#include "foundation/prelude.h"

namespace Code {

class InfiniteEnergyOfferPopupView;

/// The lose screen's offer of unlimited travel energy.
struct InfiniteEnergyOffer : EventDataModel {
    int Priority = 0;
    Template<InfiniteEnergyOfferPopupView> OfferView;

    DERIVED_RECORD(EventDataModel, Priority, OfferView);

    EventDataType Type() const override { return EventDataType::InfiniteEnergyOffer; }
};

}  // namespace Code
