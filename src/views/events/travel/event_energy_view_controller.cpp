/*
 * Keeps a level's energy panel in step with a travel event. SetEnergy loads the panel into the
 * hearts' container, and while the energy is endless a clock writes the time left each second,
 * then starts the switch back to units. One lifetime covers the load and the purchase
 * subscription, another the clock, so the clock can stop while purchases are still heard.
 */
#include "views/events/travel/event_energy_view_controller.h"

#include "content/assets/asset_provider.h"
#include "events/travel/travel_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "views/events/travel/event_energy_panel_view.h"
#include "views/level/hud/gameplay_bars_view.h"

namespace Code {

REGISTER_SERVICE(EventEnergyViewController);

void EventEnergyViewController::SetEnergy(int current, int total, Ref<TravelEvent> travelEvent) {
    // Renewing the load's lifetime here keeps an earlier load that is still pending from adding a
    // second panel.
    Dispose();
    _current = current;
    _assets.LoadTemplate<EventEnergyPanelView>().Then(_load, [this, total, travelEvent](const auto& original) {
        const auto bars = _scene.TryGetObject<GameplayBarsView>();
        if (!bars) return;
        _panel = ObjectPool::CreatePoolAndSpawn(original, bars->HeartsPanelContainer);
        // The energy is read from the field and not captured, so a ShowEnergy call made during the
        // load still counts.
        _panel->SpawnHearts(_current, total);
        _event = travelEvent;
        const bool infinite = _event->HasInfiniteEnergy();
        _panel->SetIsInfinite(infinite);
        _event->OnInfinitePurchase.Connect(_load, [this] { OnInfinitePurchase(); });
        if (infinite) FollowClock();
    });
}

void EventEnergyViewController::ShowEnergy(int current) {
    _current = current;
    if (_panel) _panel->FillHearts(current);
}

void EventEnergyViewController::FollowClock() {
    // A purchase during endless energy comes here again; renewing drops the old subscriptions, so
    // ticks are not handled twice.
    _clock.Renew();
    _timeProvider.OnEverySecond.Connect(_clock, [this] { OnSecondTick(); });
    // A change of language writes the time left again in its units; the endless energy runs out on the tick alone.
    _timeProvider.OnCountdowns.Connect(_clock, [this] { WriteInfiniteTimer(); });
    // Writes the time at once, without waiting for the next second.
    OnSecondTick();
}

void EventEnergyViewController::OnSecondTick() {
    if (!_panel || !_event) return _clock.End();
    if (_event->HasInfiniteEnergy()) return WriteInfiniteTimer();
    // The clock ends with the switch, so the next tick does not start the animation over.
    _panel->AnimateHeartsSwitch();
    _clock.End();
}

void EventEnergyViewController::WriteInfiniteTimer() {
    if (_panel && _event && _event->HasInfiniteEnergy()) _panel->SetInfiniteHeartsTimer(_event->GetEnergyTimer());
}

void EventEnergyViewController::OnInfinitePurchase() {
    if (!_panel || !_event) return;
    _panel->SetIsInfinite(_event->HasInfiniteEnergy());
    if (_event->HasInfiniteEnergy()) FollowClock();
}

void EventEnergyViewController::Dispose() {
    _load.Renew();
    _clock.End();
    _event = nullptr;
    if (!_panel) return;
    _panel->Dispose();
    // The field is emptied before the panel is recycled, so code that runs meanwhile finds no
    // panel.
    ObjectPool::Recycle(std::exchange(_panel, nullptr)->Self());
}

}  // namespace Code
