#pragma once

#include "ui/view.h"

namespace Code {

/// The coin price that the premium-priced event lays over a premium level's card.
// UNFINISHED: its look, price and timer
class PremiumPricedEventPanelView : public Behaviour {
public:
    Event<> OnClick;
};

}  // namespace Code
