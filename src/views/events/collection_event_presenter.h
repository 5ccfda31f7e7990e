#pragma once

#include "events/collection/collection_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class EventPopupPresenter;

/// Makes the collection event's popup, as the event asks.
class CollectionEventPresenter : public Service, public ICollectionEventScreens {
public:
    Promise<Handle<EventPopupView>> SpawnPopup(const Owner& owner) override;
    void SetPopupCollection(EventPopupView& popup, const LevelCollection& collection) override;

private:
    EventPopupPresenter& _popups = Inject();
};

}  // namespace Code
