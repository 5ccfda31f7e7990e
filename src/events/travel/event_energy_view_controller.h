#pragma once

#include "foundation/injection/service.h"

namespace Code {

class TravelEvent;

/// Shows a travel event's energy in place of the hearts.
// UNFINISHED: the controller itself; the level flow calls these members
class EventEnergyViewController : public Service {
public:
    void SetEnergy(int current, int total, Ref<TravelEvent> travelEvent) {}
    void Dispose() {}
};

}  // namespace Code
