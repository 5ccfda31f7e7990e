/*
 * Refreshes the timers of the gallery's event cards once in Initialize and then on each tick of
 * the time provider; without a cards container in the scene, a tick does nothing.
 */
#include "events/event_cards_controller.h"

#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "views/events/event_cards_container.h"

namespace Code {

REGISTER_SERVICE(EventCardsController);

void EventCardsController::Initialize() {
    _timeProvider.OnEverySecond.Connect(this, &EventCardsController::RefreshTimers);
    RefreshTimers();
}

void EventCardsController::RefreshTimers() {
    if (const auto cards = _scene.TryGetObject<EventCardsContainer>())
        cards->UpdateTimers(_timeProvider.GetTimeStamp());
}

}  // namespace Code
