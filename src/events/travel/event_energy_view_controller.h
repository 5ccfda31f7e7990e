#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Shows a travel event's energy in place of the hearts.
// UNFINISHED: the controller itself; the level flow calls these members
class EventEnergyViewController : public Service {
public:
    void Dispose() {}
};

}  // namespace Code
