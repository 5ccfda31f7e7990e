#pragma once

#include "content/data/level_collection.h"
#include "events/scheduled_event.h"

namespace Code {

class CollectionsController;
class CollectionsWidget;
struct ICollectionEventScreens;
class LevelCompleteListener;

/// Offers one picture collection for as long as it runs: it lists the collection among those of the collections tab,
/// shows a card for it in the gallery's carousel, locked with the levels still to win or open, and advertises it in
/// popups. It asks to end once the collection is bought, and takes its card away once all its levels are completed.
/// It keeps no progress of its own: the collection's is the collections feature's.
class CollectionEvent : public ScheduledEvent {
public:
    Ref<LevelCollection> Data;

    Ref<EventDataModel> Model() const override { return Data; }
    std::string GetPopupID() const override { return "collection_event_" + RemoteID; }

    /// The player's wins still missing for the collection's condition; 0 for a condition that counts no levels.
    int LevelsToWin() const;
    /// Opens the collection on the collections tab, as a tap on the card does.
    void OnCollectionsWidgetClick(const std::string& id);

    Handle<CollectionsWidget> Card() const { return _card; }

private:
    void OnStarted() override;
    void OnStopped() override;
    void OnEverySecond() override;
    void OnPopupPosition(WindowShowPosition position) override;
    void OnLevelComplete();

    bool IsLocked() const;
    void RefreshCard();
    Promise<> SpawnCard();
    /// For good: the card does not come back, and the event stops watching the collection.
    void RemoveCard();

    const PriorityPopupData* PopupAt(WindowShowPosition position) const;
    Promise<PopupShowResult> ShowCollectionPopup(WindowShowPosition position);
    Promise<> PresentPopup();

    /// Locked with the wins still missing, or open.
    std::optional<int> CardLock() const;

    CollectionsController& _collections = Inject();
    LevelCompleteListener& _levelComplete = Inject();
    ICollectionEventScreens& _screens = Inject();

    Handle<CollectionsWidget> _card;
    /// The card's events, which end with its removal.
    Lifetime _cardUse;
    bool _isCardSpawning = false;
    /// Cleared once the card has gone for good.
    bool _isWatching = false;
    /// The one entry of the gallery that brings a popup, for the whole life of the object.
    bool _wasGalleryPopupQueued = false;
    Promise<PopupShowResult> _popupPromise;
};

}  // namespace Code
