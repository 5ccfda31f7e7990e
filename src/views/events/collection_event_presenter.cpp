/*
 * Spawns the collection popup and fills it on request. SetPopupCollection passes no level count,
 * so the popup shows its unlocked form; a popup of another type makes the cast throw.
 */
#include "views/events/collection_event_presenter.h"

#include "views/events/collection_event_popup_view.h"
#include "views/events/event_popup_presenter.h"

namespace Code {

REGISTER_SERVICE(CollectionEventPresenter, ICollectionEventScreens);

Promise<Handle<EventPopupView>> CollectionEventPresenter::SpawnPopup(const Owner& owner) {
    return _popups.Spawn(NameOf<CollectionEventPopupView>(), owner);
}

void CollectionEventPresenter::SetPopupCollection(EventPopupView& popup, const LevelCollection& collection) {
    dynamic_cast<CollectionEventPopupView&>(popup).SetCollection(collection);
}

}  // namespace Code
