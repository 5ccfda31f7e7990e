#pragma once

#include "foundation/prelude.h"

namespace Code {

class EventPopupView;
struct LevelCollection;

/// The collection event's popup, as the event asks for it; its card is the collections tab's widget. The views
/// implement it.
struct ICollectionEventScreens {
    virtual ~ICollectionEventScreens() = default;

    /// The popup that advertises a collection: cancelled, with nothing spawned, if the owner is gone when it has
    /// loaded.
    virtual Promise<Handle<EventPopupView>> SpawnPopup(const Owner& owner) = 0;
    virtual void SetPopupCollection(EventPopupView& popup, const LevelCollection& collection) = 0;
};

}  // namespace Code
