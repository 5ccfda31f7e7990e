/*
 * Keeps one collection's card in the gallery and offers the collection in popups. Once a second it
 * reads the player model and decides whether to ask for its end, take the card away, refresh it or
 * spawn it. The spawn waits for a template, so `_isCardSpawning` and `_isWatching` keep a second
 * or late card from appearing. Popups take another path: a position queues an entry, and showing
 * it returns a promise that `PresentPopup` resolves. A tap on the card and an accepted popup both
 * end in `OnCollectionsWidgetClick`.
 */
#include "events/collection/collection_event.h"

#include "content/assets/asset_provider.h"
#include "events/collection/collection_event_screens.h"
#include "events/event_kinds.h"
#include "foundation/utils/promise_extensions.h"
#include "levels/level_complete_listener.h"
#include "meta/collections/collections_controller.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/conditions/levels_completed.h"
#include "sdks/analytics/feature_events.h"

namespace Code {

REGISTER_EVENT_KIND(CollectionEvent);

void CollectionEvent::OnStarted() {
    // Both flags are set before `OnEverySecond` is called below, as it does nothing while the
    // event is not watching and spawns nothing while a spawn is marked as under way.
    _isWatching = true;
    _isCardSpawning = false;
    _levelComplete.OnLevelComplete.Connect(_run, [this](LevelType) { OnLevelComplete(); });
    _collections.UnlockRemoteCollection(*Data);
    // The card is there from the start rather than joining the carousel in view at the first tick.
    OnEverySecond();
}

void CollectionEvent::OnStopped() {
    RemoveCard();
    // A card whose template was still loading is never made.
    _isCardSpawning = false;
    // A popup cut off while it loads never reaches its own resolve, so whoever waits for it is
    // released here.
    PromiseExtensions::ResolveAndClear(_popupPromise, PopupShowResult::Continue);
}

int CollectionEvent::LevelsToWin() const {
    return LevelsCompletedConditions::LevelsLeft(Data->Condition, _playerData.Model());
}

bool CollectionEvent::IsLocked() const {
    return _collections.GetState(*Data) == CollectionsItemState::ConditionLocked;
}

void CollectionEvent::OnEverySecond() {
    if (!_isWatching) return;
    const PlayerModel& model = _playerData.Model();
    // Being bought is tested before the progress. It only raises the request: the card stays until
    // `OnStopped` removes it.
    if (model.AcquiredCollections.Contains(Data->id)) {
        AskedToBeDisabled = true;
        return;
    }
    const Ref<CollectionProgress> progress = model.CollectionsProgress.GetOr(Data->id);
    // `RemoveCard` also clears `_isWatching`, so later ticks stop at the first line until the
    // event is started again.
    if (progress && progress->AllLevelsCompleted) return RemoveCard();
    if (_card) return RefreshCard();
    if (!_isCardSpawning) SpawnCard();
}

void CollectionEvent::OnLevelComplete() {
    // Without a card nothing is lost: a later spawn works out the lock for itself.
    if (_card) RefreshCard();
}

std::optional<int> CollectionEvent::CardLock() const {
    // Empty means open, which is not the same as 0: a locked collection whose condition counts no
    // levels gives 0, and one that is three wins short gives 3.
    return IsLocked() ? std::optional(LevelsToWin()) : std::nullopt;
}

void CollectionEvent::RefreshCard() {
    _screens.SetCardLocked(*_card, CardLock());
}

Promise<> CollectionEvent::SpawnCard() {
    // Leaves before the flag is set, so the next second tries again.
    if (!_screens.HasGallery()) co_return;
    _isCardSpawning = true;
    // If the run ends during this wait, the flag is not cleared below, which is why `OnStopped`
    // and `OnStarted` clear it too.
    co_await _screens.LoadCard().While(_run);
    _isCardSpawning = false;
    // Tested again because the card may have been taken away for good during the wait.
    if (_card || !_isWatching) co_return;

    // An earlier `RemoveCard` ended this lifetime, and the new card's callbacks need a living one.
    _cardUse.Renew();
    _card = _screens.SpawnCard(
        *Data, CardLock(), _cardUse, [this](const std::string& id) { OnCollectionsWidgetClick(id); },
        [this] { FeatureEvents::SendBannerCollection(Data->name, true); });
}

void CollectionEvent::RemoveCard() {
    _isWatching = false;
    _cardUse.End();
    // `_card` is emptied before the call, so a second removal, as when the event stops after all
    // levels are completed, finds nothing to remove.
    if (const Handle<CollectionsWidget> card = std::exchange(_card, nullptr)) _screens.RemoveCard(card);
    ClosePopup();
}

void CollectionEvent::OnCollectionsWidgetClick(const std::string& id) {
    if (!IsRunning()) return;
    FeatureEvents::SendBannerCollection(Data->name, false);
    _screens.OpenCollection(id);
    _collections.InvokeEnterBadges();
}

const PriorityPopupData* CollectionEvent::PopupAt(WindowShowPosition position) const {
    for (const PriorityPopupData& entry : Data->PopupData) {
        // The first entry for a position wins. The pointer leads into `Data->PopupData`, so it
        // must not outlive that list.
        if (entry.WindowShowPosition == position) return &entry;
    }
    return nullptr;
}

void CollectionEvent::OnPopupPosition(WindowShowPosition position) {
    if (!_isWatching || !Data->IsPopupDisplayed) return;
    const PriorityPopupData* entry = PopupAt(position);
    if (!entry) return;
    // This test comes last, so that only an entry that is really queued uses up the single gallery
    // popup.
    if (position == WindowShowPosition::GalleryEntered && std::exchange(_wasGalleryPopupQueued, true)) return;
    Enqueue({.Position = position,
             .Function = [this](WindowShowPosition shown) { return ShowCollectionPopup(shown); },
             .Type = PopupViewType::EventCollection,
             .Cooldown = entry->Cooldown,
             .Priority = Data->Priority,
             .RemoteID = RemoteID});
}

Promise<PopupShowResult> CollectionEvent::ShowCollectionPopup(WindowShowPosition position) {
    // A second request during a showing shares its promise instead of spawning another popup.
    if (_popupPromise) return _popupPromise;
    if (!PopupAt(position) || !_assets.CanLoadAsset(Data->id)) {
        return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue);
    }
    // The local copy is what gets returned, as `_popupPromise` may already be resolved and cleared
    // when `PresentPopup` returns.
    const auto result = _popupPromise = Promise<PopupShowResult>::Pending();
    PresentPopup();
    return result;
}

Promise<> CollectionEvent::PresentPopup() {
    const Ref<LevelCollection> collection = co_await _assets.Load<LevelCollection>(Data->id).While(_run);
    if (!collection) {
        PromiseExtensions::ResolveAndClear(_popupPromise, PopupShowResult::Continue);
        co_return;
    }
    const Handle<EventPopupView> view = co_await _screens.SpawnPopup(_run);
    _screens.SetPopupCollection(*view, *collection, CardLock());
    const bool open = co_await Present(view);
    // The popup's waiter is released before the collection is opened.
    PromiseExtensions::ResolveAndClear(_popupPromise, PopupShowResult::Continue);
    if (open) OnCollectionsWidgetClick(collection->id);
}

}  // namespace Code
