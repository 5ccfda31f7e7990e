#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class EventEnergyPanelView;
class SceneObjectContainer;
class TimeProvider;
class TravelEvent;

/// Shows a travel event's energy in place of the hearts, and its endless energy while that lasts.
class EventEnergyViewController : public Service {
public:
    /// Replaces an earlier panel.
    void SetEnergy(int current, int total, Ref<TravelEvent> travelEvent);
    /// The energy that the units show from now on, also while the endless energy still hides them.
    void ShowEnergy(int current);
    void Dispose();
    /// Empty until it has loaded.
    Handle<EventEnergyPanelView> EnergyPanel() const { return _panel; }

private:
    void FollowClock();
    void OnSecondTick();
    void WriteInfiniteTimer();
    void OnInfinitePurchase();

    SceneObjectContainer& _scene = Inject();
    AssetProvider& _assets = Inject();
    TimeProvider& _timeProvider = Inject();

    Handle<EventEnergyPanelView> _panel;
    Ref<TravelEvent> _event;
    int _current = 0;
    Lifetime _load;
    Lifetime _clock;
};

}  // namespace Code
