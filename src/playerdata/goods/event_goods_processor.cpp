/*
 * Passes points and energy to the timed events that are running and tells whether any would take
 * them. Points go by event type to all running events of that type, while energy goes to a single
 * travel event picked by FindTravelEvent. The adding methods do not ask TakesPoints or TakesEnergy
 * themselves; a caller that wants a substitute for a lost good must ask first.
 */
#include "playerdata/goods/event_goods_processor.h"

#include "ecs/level_context.h"
#include "ecs/rules/meta_variables.h"
#include "events/digging/digging_event.h"
#include "events/event_data_type.h"
#include "events/events_observer.h"
#include "events/pass/pass_event.h"
#include "events/tournament/tournament_event.h"
#include "events/travel/travel_event.h"
#include "playerdata/goods/goods.h"
#include "playerdata/rewards/energy_animation_mediator.h"

namespace Code {

REGISTER_SERVICE(EventGoodsProcessor);

bool EventGoodsProcessor::TakesPoints(EventDataType eventType) const {
    switch (eventType) {
        case EventDataType::TournamentEvent: return !_eventsObserver.Running<TournamentEvent>().IsEmpty();
        case EventDataType::PassEvent:
            // A pass has to accept points as well as be running; for the other two types, running
            // is enough.
            return _eventsObserver.Running<PassEvent>().Any([](const auto& event) { return event->TakesPoints(); });
        case EventDataType::DiggingEvent: return !_eventsObserver.Running<DiggingEvent>().IsEmpty();
        default: return false;
    }
}

bool EventGoodsProcessor::TakesEnergy() const {
    return _eventsObserver.Running<TravelEvent>().Any([](const auto& event) { return event->IsEventEnergyEnabled(); });
}

void EventGoodsProcessor::AddPoints(const EventPoints& points) {
    const int amount = points.Amount();
    if (points.EventType() == EventDataType::TournamentEvent) {
        // Every running event of the type gets the full amount, not a share: with two running, 10
        // points give 10 to each.
        for (const auto& event : _eventsObserver.Running<TournamentEvent>()) event->AddEventPoints(amount);
    } else if (points.EventType() == EventDataType::PassEvent) {
        for (const auto& event : _eventsObserver.Running<PassEvent>()) event->AddPoints(amount, points.Place());
    } else if (points.EventType() == EventDataType::DiggingEvent) {
        for (const auto& event : _eventsObserver.Running<DiggingEvent>()) event->AddPickaxes(amount, points.Place());
    }
}

void EventGoodsProcessor::AddEnergy(int amount, const std::string& place) {
    // The mediator must be told before the energy changes; ReserveEnergy is its counterpart for
    // after the grant. This call is made even if no travel event is found.
    _energyAnimation.ReserveBeforeAdd();
    if (const Ref<TravelEvent> event = FindTravelEvent()) event->RestoreEnergy(amount, place);
}

void EventGoodsProcessor::AddInfiniteEnergy(int hours) {
    if (const Ref<TravelEvent> event = FindTravelEvent()) event->ActivateInfiniteEnergy(hours);
}

void EventGoodsProcessor::ReservePoints(EventDataType eventType, int amount) {
    // Only pickaxes are held back, so reserving pass or tournament points does nothing. The amount
    // is signed: a negative one releases.
    if (eventType != EventDataType::DiggingEvent) return;
    for (const auto& event : _eventsObserver.Running<DiggingEvent>()) event->ReservePickaxes(amount);
}

void EventGoodsProcessor::ReserveEnergy() {
    _energyAnimation.ReserveAfterAdd();
}

/// The one being played, else the one being looked at, else any.
Ref<TravelEvent> EventGoodsProcessor::FindTravelEvent() const {
    if (_level.hasTravelEvent()) return _level.TravelEvent();
    if (_metaVariables.VisibleTravelMainState) return _metaVariables.VisibleTravelMainState;
    // With no travel event running the result is empty, which is why callers test it before use.
    return _eventsObserver.Running<TravelEvent>().GetOr(0);
}

}  // namespace Code
