#pragma once

#include "views/events/event_card_view.h"

namespace Code {

/// The travel event's card, with the event's energy beside the timer when it runs on one.
class TravelEventCardView : public EventCardView {
public:
    void Build();
    void SetEnergyData(int energy, bool isVisible);

private:
    Handle<Kit::Plate> _energy;
};

}  // namespace Code
