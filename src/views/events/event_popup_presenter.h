#pragma once

#include "foundation/injection/service.h"
#include "views/events/event_popup_view.h"

namespace Code {

class AssetProvider;
class ExitViewMediator;
class SceneObjectContainer;
class TimeProvider;

/// Takes an event's popup from its pool to the screen and back, and gives it the clock and the back key meanwhile.
class EventPopupPresenter : public Service {
public:
    /// Cancelled, with nothing spawned, if the owner is gone when the template has loaded.
    Promise<Handle<EventPopupView>> Spawn(const std::string& key, const Owner& owner);
    /// Resolves as it starts to close: with true for its main button. Its buttons work from `onShown` on.
    Promise<bool> Present(Handle<EventPopupView> view, Action<> onShown = {});

private:
    void Listen(Handle<EventPopupView> view, const Owner& showing);

    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    TimeProvider& _timeProvider = Inject();
    ExitViewMediator& _exitMediator = Inject();
};

}  // namespace Code
