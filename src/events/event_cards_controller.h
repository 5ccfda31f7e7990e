#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Shows the running events' cards in the gallery.
class EventCardsController : public Service {
public:
    void Initialize();
};

}  // namespace Code
