#pragma once

#include "foundation/injection/service.h"

namespace Code {

class TravelEvent;

// What the meta screens share.
class MetaVariables : public Service {
public:
    // The travel event whose main window is showing, if any.
    Ref<TravelEvent> VisibleTravelMainState;
};

}  // namespace Code
