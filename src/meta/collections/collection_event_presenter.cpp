/*
 * Builds, updates and takes away the event's gallery card, opens its collection in the badges
 * state, and spawns and fills its popup. The gallery is looked up in the scene on each call and no
 * handle to it or to the card is kept, so the caller holds the card from SpawnCard until it hands
 * it to RemoveCard. LoadCard loads the widget template that SpawnCard then asks for by name.
 * Throughout, an optional count of levels to win carries the lock: a value means locked, none
 * means open.
 */
#include "meta/collections/collection_event_presenter.h"

#include "content/assets/asset_provider.h"
#include "content/data/level_collection.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/badges/badges_state.h"
#include "meta/badges/badges_view.h"
#include "meta/collections/collections_widget.h"
#include "meta/gallery/gallery_view.h"
#include "meta/meta_state_machine.h"
#include "ui/popups/popup_shower.h"
#include "views/events/collection_event_popup_view.h"
#include "views/events/event_popup_presenter.h"

namespace Code {

REGISTER_SERVICE(CollectionEventPresenter, ICollectionEventScreens);

bool CollectionEventPresenter::HasGallery() const {
    return static_cast<bool>(_scene.TryGetObject<GalleryView>());
}

Promise<> CollectionEventPresenter::LoadCard() {
    return _assets.LoadTemplate<CollectionsWidget>();
}

// Returns null when the scene has no gallery, and then neither callback is connected, so the
// handle has to be checked before use.
Handle<CollectionsWidget> CollectionEventPresenter::SpawnCard(const LevelCollection& collection,
                                                              std::optional<int> levelsToWin, const Owner& use,
                                                              Action<const std::string&> onClick, Action<> onShown) {
    const auto gallery = _scene.TryGetObject<GalleryView>();
    if (!gallery) return nullptr;
    const Handle<CollectionsWidget> card = ObjectPool::CreatePoolAndSpawn(
        Template<CollectionsWidget>(NameOf<CollectionsWidget>()), gallery->WidgetContent);
    gallery->AddTopScrollView(card);
    // Like the other cards of the gallery, it takes no tap while the menu is held.
    card->OnButtonClick.Connect(use, [this, onClick = std::move(onClick)](const std::string& id) {
        if (!_shower.HoldsMenu()) onClick(id);
    });
    card->OnShow.Connect(use, std::move(onShown));

    // Even a count of 0 locks the card, since only the presence of a value is tested.
    const bool locked = levelsToWin.has_value();
    card->Setup(collection.id, collection.Term, collection.Levels.Count(), collection.CardBg, collection.CardLockedBg,
                collection.BannerPositionY, locked);
    card->SetPanelsColors(collection.BottomPanelColor, collection.UpperNewColor, collection.UpperCollectionColor);
    card->SetLockedState(locked);
    if (locked) card->SetLockedText(*levelsToWin);
    // Switched on last, once handlers and looks are set; this also undoes the SetActive(false)
    // that RemoveCard left on a recycled card.
    card->SetActive(true);
    return card;
}

// A count changes the text alone and does not put the lock back on a card already opened.
void CollectionEventPresenter::SetCardLocked(CollectionsWidget& card, std::optional<int> levelsToWin) {
    if (levelsToWin) {
        card.SetLockedText(*levelsToWin);
    } else {
        card.SetLockedState(false);
    }
}

void CollectionEventPresenter::RemoveCard(Handle<CollectionsWidget> card) {
    card->SetActive(false);
    // The gallery may be gone by now; the card goes back to its pool either way.
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->RemoveTopScrollView(card);
    ObjectPool::Recycle(card);
}

void CollectionEventPresenter::OpenCollection(const std::string& id) {
    // The state is entered whether or not the two views are in the scene; only their slides depend
    // on that.
    _menu.Enter<BadgesState>(std::pair(BadgesViewState::Collections, id));
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->HideToLeft();
    if (const auto badges = _scene.TryGetObject<BadgesView>()) badges->ShowFromRight();
}

Promise<Handle<EventPopupView>> CollectionEventPresenter::SpawnPopup(const Owner& owner) {
    return _popups.Spawn(NameOf<CollectionEventPopupView>(), owner);
}

void CollectionEventPresenter::SetPopupCollection(EventPopupView& popup, const LevelCollection& collection,
                                                  std::optional<int> levelsToWin) {
    // A cast by reference throws std::bad_cast for another kind of popup, so pass one that
    // SpawnPopup gave.
    dynamic_cast<CollectionEventPopupView&>(popup).SetCollection(collection, levelsToWin);
}

}  // namespace Code
