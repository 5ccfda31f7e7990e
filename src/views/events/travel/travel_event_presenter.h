#pragma once

#include "events/travel/travel_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class MetaStateMachine;

/// Puts the travel event's window on the menu and its figures on its card, as the event asks.
class TravelEventPresenter : public Service, public ITravelEventScreens {
public:
    void OpenWindow(Ref<TravelEvent> event, Ref<TravelEventProgress> progress, std::string enterType) override;
    void FillCard(EventCardView& card, int energy, bool energyEnabled) override;

private:
    MetaStateMachine& _menu = Inject();
};

}  // namespace Code
