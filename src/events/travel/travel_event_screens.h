#pragma once

#include "foundation/prelude.h"

namespace Code {

class TravelEvent;
class EventCardView;
struct TravelEventProgress;

/// The travel event's own screens, as the event asks for them; its card and popups are its base's. The views
/// implement it.
struct ITravelEventScreens {
    virtual ~ITravelEventScreens() = default;

    /// Opens the event's window on the menu, unless it is open already.
    virtual void OpenWindow(Ref<TravelEvent> event, Ref<TravelEventProgress> progress, std::string enterType) = 0;
    /// Shows on the event's gallery card its energy, when its levels run on energy.
    virtual void FillCard(EventCardView& card, int energy, bool energyEnabled) = 0;
};

}  // namespace Code
