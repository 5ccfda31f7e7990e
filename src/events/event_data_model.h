#pragma once

#include "events/event_data_type.h"
#include "foundation/prelude.h"
#include "levels/data/data_model.h"

namespace Code {

/// Base of the asset that says what an event or an offer is made of.
struct EventDataModel : DataModel {
    virtual EventDataType Type() const = 0;
};

}  // namespace Code
