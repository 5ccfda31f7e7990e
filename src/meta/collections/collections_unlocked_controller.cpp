/*
 * Notices when a collection's condition comes to hold and presents it in a window through the
 * popup queue. _unlockedCollections holds what is already known to be open, and
 * UnseenCollectionsWindows in the player's data holds what is still owed a window.
 * ProcessUnseenCollections owes whatever is open but not known, so ProcessUnlockedCollections has
 * to take its record before the play that may open something, not between that play and the check.
 * A trigger of the popup queue leads to ShowWindow, which hands out a promise and starts Present;
 * a button, or a missing view, settles that promise through Answer.
 */
#include "meta/collections/collections_unlocked_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/collections_config.h"
#include "content/configs/configs_provider.h"
#include "content/data/level_collection.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/data/level_data.h"
#include "meta/collections/collections_controller.h"
#include "meta/collections/collections_unlocked_view.h"
#include "meta/meta_state_machine.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/conditions/levels_completed.h"
#include "scripted/scriptable_events_extensions.h"
#include "ui/audio/audio_controller.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/popups/popup_shower.h"

namespace Code {

namespace {

/// A collection comes on offer when its condition holds; one with a price still asks it in its card.
CollectionCost CostOf(const CollectionsController& collections, const LevelCollection& collection) {
    // The price is read only in the price-locked state, which is taken to mean that the collection
    // has one. States other than the two locks with a cost give an empty cost.
    switch (collections.GetState(collection)) {
        case CollectionsItemState::PriceLocked:
            return {.Price = TextSpriteIds::Amount(collection.Price->SpriteId(), collection.Price->Amount())};
        case CollectionsItemState::AdLocked: return {.ByAds = true};
        default: return {};
    }
}

}  // namespace

REGISTER_SERVICE(CollectionsUnlockedController);

void CollectionsUnlockedController::Init() {
    _popups.OnPositionTriggered.Connect(this, &CollectionsUnlockedController::PopupShowerOnOnPositionTriggered);
    auto& collections = *_collections.Resolve<CollectionsController>();
    collections.OnActiveCollectionsRefreshed.Connect(this, &CollectionsUnlockedController::NoteNewlyActiveCollections);
    // Covers the collections that were active before the handler above was connected; those
    // already noted are skipped if the event comes later.
    NoteNewlyActiveCollections();
}

// What is open when it first comes on offer in a run was owed, or celebrated, in an earlier session (or came from an
// event): a level that the launch resumes and the player wins before the menu is entered must not owe it again. The
// collections come on offer as their data loads, a moment after start-up.
void CollectionsUnlockedController::NoteNewlyActiveCollections() {
    for (const ActiveCollectionData& entry : _collections.Resolve<CollectionsController>()->ActiveCollections) {
        const std::string& id = entry.Collection->ID();
        // Each id is judged once in a run. A collection first offered while locked is noted as
        // offered but not as open, so when its condition holds later, a refresh cannot slip it in
        // as known and its window is still owed.
        if (_offeredCollections.Contains(id)) continue;
        _offeredCollections.Add(id);
        if (ScriptableEventsExtensions::CheckCondition(entry.Collection->Condition, _factory)) {
            _unlockedCollections.Add(id);
        }
    }
}

// Only adds to the known set. Right after it ProcessUnseenCollections finds nothing new, until one
// more condition comes to hold.
void CollectionsUnlockedController::ProcessUnlockedCollections() {
    for (const ActiveCollectionData& entry : _collections.Resolve<CollectionsController>()->ActiveCollections) {
        if (ScriptableEventsExtensions::CheckCondition(entry.Collection->Condition, _factory)) {
            _unlockedCollections.Add(entry.Collection->ID());
        }
    }
}

void CollectionsUnlockedController::ProcessSeenCollectionsLockedOnLevel() {
    for (const ActiveCollectionData& entry : _collections.Resolve<CollectionsController>()->ActiveCollections) {
        const LevelCollection& collection = *entry.Collection;
        if (_playerData.Model().SeenCollections.Contains(collection.ID())) continue;
        // A collection that no player ever had to unlock is stored as seen straight away. The
        // check above keeps ids already stored from being added again.
        if (LevelsCompletedConditions::IsOpenFromStart(collection.Condition))
            _playerData.AddSeenCollection(collection.ID());
    }
}

void CollectionsUnlockedController::ProcessUnseenCollections() {
    for (const ActiveCollectionData& entry : _collections.Resolve<CollectionsController>()->ActiveCollections) {
        const std::string& id = entry.Collection->ID();
        // The id is not added to the known set here. That is left to ProcessUnlockedCollections,
        // and until it runs a further call owes the same collection again.
        if (_unlockedCollections.Contains(id)) continue;
        if (ScriptableEventsExtensions::CheckCondition(entry.Collection->Condition, _factory)) {
            _playerData.AddUnseenCollectionsWindow(id);
        }
    }
}

bool CollectionsUnlockedController::CanShowPopup(WindowShowPosition position) const {
    return position == WindowShowPosition::GalleryEntered && _configs.CollectionsConfig->NotificationViewEnabled &&
           CanShow();
}

bool CollectionsUnlockedController::CanShow() const {
    // An owed collection may not be on offer at the moment; this does not look, and ShowWindow
    // deals with it.
    return !_playerData.Model().UnseenCollectionsWindows.IsEmpty();
}

void CollectionsUnlockedController::PopupShowerOnOnPositionTriggered(WindowShowPosition position) {
    if (!CanShowPopup(position)) return;
    // The queue calls the function later, so the collection to present is chosen when the window's
    // turn comes and not now.
    _popups.Enqueue({.Position = position,
                     .Function = [this](WindowShowPosition where) { return ShowWindow(where); },
                     .Type = PopupViewType::CollectionUnlocked,
                     .StringID = "collection_unlocked"});
}

// An id given here goes before the owed ones in ShowWindow. The term is replaced there by that of
// the collection found.
void CollectionsUnlockedController::Setup(std::string collectionId, std::string collectionTerm) {
    _collectionId = std::move(collectionId);
    _collectionTerm = std::move(collectionTerm);
}

Promise<PopupShowResult> CollectionsUnlockedController::ShowWindow(WindowShowPosition) {
    // A call while the window is up gets the promise already running, so both callers receive the
    // one answer.
    if (_hasPromise) return _promise;
    const List<ActiveCollectionData>& active = _collections.Resolve<CollectionsController>()->ActiveCollections;
    // Nobody else names the collection: the first owed one that is on offer is presented.
    if (_collectionId.empty()) {
        for (const std::string& owed : _playerData.Model().UnseenCollectionsWindows) {
            // With A and B owed and only B on offer, B is presented and A stays owed for a later
            // time.
            if (active.Any([&](const ActiveCollectionData& entry) { return entry.Collection->ID() == owed; })) {
                _collectionId = owed;
                break;
            }
        }
    }
    const ActiveCollectionData found =
        active.FindOr([this](const ActiveCollectionData& entry) { return entry.Collection->ID() == _collectionId; });
    // Nothing on offer matches, or nothing was owed. The id is emptied so that the next call
    // searches afresh, and the queue moves on.
    if (!found.Collection) {
        _collectionId.clear();
        return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue);
    }
    _hasPromise = true;
    _promise = Promise<PopupShowResult>::Pending();
    // Present may answer before it returns, when the view is missing, and Answer empties _promise.
    // The copy still reaches the caller, by then resolved.
    const Promise<PopupShowResult> result = _promise;
    _collectionId = found.Collection->ID();
    _collectionTerm = found.Collection->Term;
    // The debt is struck off and saved before the window appears, so a game closed while it is
    // open does not show it again.
    _playerData.Model().UnseenCollectionsWindows.Remove(_collectionId);
    _playerData.Save();
    // The loads and button handlers of this showing hang on the renewed owner, so it has to be
    // renewed before Present uses it.
    _showing.Renew();
    Present(found.Collection);
    return result;
}

Promise<> CollectionsUnlockedController::Present(Ref<LevelCollection> collection) {
    _collectionsUnlockedView = _scene.TryGetObject<CollectionsUnlockedView>();
    // The queue waits for an answer, so even a missing view has to give one.
    if (!_collectionsUnlockedView) co_return Answer(PopupShowResult::Continue);
    _collectionsUnlockedView->Enable();
    _collectionsUnlockedView->Setup(_collectionTerm,
                                    CostOf(*_collections.Resolve<CollectionsController>(), *collection));

    // One place is kept for the collection's own card. If the limit were 5, a set of 12 would show
    // 4 levels and the cover, and a set of 2 both levels and the cover.
    const int count = std::min(MaxLevelCardCount - 1, collection->Levels.Count());
    List<Promise<>> loads;
    for (int i = 0; i < count; ++i) {
        // All the loads are started before the first is awaited, so they run side by side, and the
        // level cards are added in the order they finish.
        const Promise<Ref<LevelData>> load = _assets.Load<LevelData>(collection->Levels[i]);
        loads.Add(load.Then(_showing, [this](const Ref<LevelData>& level) {
            if (_collectionsUnlockedView && level) {
                _collectionsUnlockedView->CreateCardView(level->MainSprite, false, {}, {}, 0);
            }
        }));
    }
    // A picture that cannot be loaded is logged, and the window goes on with the cards that came.
    for (const Promise<>& load : loads) {
        try {
            co_await load.While(_showing);
        } catch (...) {
            // A cancelled showing must end here; swallowed like a failed picture, it would go on
            // to build cards and play the sound.
            if (const Error error = Error::Current(); error.IsCancellation()) throw;
            Log::Exception(Error::Current());
        }
    }
    // The view may have gone during the waits above, so it is checked again after them.
    if (!_collectionsUnlockedView) co_return Answer(PopupShowResult::Continue);

    // Made after the waits, so it follows the level cards. Its number is that of all levels in the
    // collection, not of the cards shown.
    _collectionsUnlockedView->CreateCardView(collection->MainImage, true, collection->Term,
                                             std::to_string(collection->Levels.Count()), collection->PositionY);
    _audio.PlaySfxClip(SoundType::CollectionUnlockedOpen);
    co_await _collectionsUnlockedView->ShowView().While(_showing);
    if (!_collectionsUnlockedView || !_hasPromise) co_return;
    // The buttons are connected once the opening has finished, so a tap during it does nothing.
    _collectionsUnlockedView->OnOpenClick.Connect(_showing, [this] { EnterCollections(); });
    _collectionsUnlockedView->OnHomeClick.Connect(_showing, [this] { GoBack(); });
}

void CollectionsUnlockedController::Unsubscribe() {
    if (!_collectionsUnlockedView) return;
    _collectionsUnlockedView->OnOpenClick.Disconnect(_showing);
    _collectionsUnlockedView->OnHomeClick.Disconnect(_showing);
}

/// The popup queue is answered first: while popups show, the menu refuses to change tabs.
void CollectionsUnlockedController::EnterCollections() {
    // Done before hiding, so that a second tap on the closing window is not handled.
    Unsubscribe();
    if (_collectionsUnlockedView) _collectionsUnlockedView->HideView();
    // Taken out before the answer, because the queue may then ask for another window, and an id
    // left behind would be presented again. The copy is for the event below.
    const std::string id = std::exchange(_collectionId, {});
    // Under a level that started meanwhile the menu opens no tab, and the level waits for this answer.
    const bool opens = _menu.ShowsScreens();
    Answer(opens ? PopupShowResult::PopupChangedState : PopupShowResult::Continue);
    if (opens) OnBadgesEnter.Raise(id);
}

void CollectionsUnlockedController::GoBack() {
    Unsubscribe();
    if (_collectionsUnlockedView) _collectionsUnlockedView->HideView();
    // With the id emptied, the next ShowWindow picks from the owed collections again.
    _collectionId.clear();
    Answer(PopupShowResult::Continue);
}

void CollectionsUnlockedController::Answer(PopupShowResult result) {
    // Only the first answer to a showing counts; a later one finds the flag down and does nothing.
    if (!std::exchange(_hasPromise, false)) return;
    // The promise leaves the member before it is resolved. Whoever waits on it may call ShowWindow
    // at once, and the promise made there must not be overwritten.
    std::exchange(_promise, {}).Resolve(result);
}

}  // namespace Code
