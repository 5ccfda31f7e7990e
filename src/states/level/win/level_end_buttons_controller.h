#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Decides which buttons the win screen offers, and when.
// UNFINISHED: the buttons; RateUsViewController listens to this event
class LevelEndButtonsController : public Service {
public:
    Event<> OnButtonsToggle;
};

}  // namespace Code
