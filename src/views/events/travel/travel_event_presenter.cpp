/*
 * Turns the event's requests into a change of menu state, which carries the event, its progress
 * and the entry type as payload, and into a call on the concrete card.
 */
#include "views/events/travel/travel_event_presenter.h"

#include "events/travel/travel_event.h"
#include "meta/meta_state_machine.h"
#include "views/events/travel/travel_event_card_view.h"
#include "views/events/travel/travel_event_main_state.h"

namespace Code {

REGISTER_SERVICE(TravelEventPresenter, ITravelEventScreens);

void TravelEventPresenter::OpenWindow(Ref<TravelEvent> event, Ref<TravelEventProgress> progress,
                                      std::string enterType) {
    // A repeated request while the window's state is active is dropped.
    if (_menu.IsIn<TravelEventMainState>()) return;
    _menu.Enter<TravelEventMainState>(TravelEventPayload{std::move(event), std::move(progress), std::move(enterType)});
}

void TravelEventPresenter::FillCard(EventCardView& card, int energy, bool energyEnabled) {
    // The reference cast throws for any other kind of card.
    dynamic_cast<TravelEventCardView&>(card).SetEnergyData(energy, energyEnabled);
}

}  // namespace Code
