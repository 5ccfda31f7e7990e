#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace Code {

class CollectionsWidget;
class EventPopupView;
struct LevelCollection;

/// The collection event's screens, as the event asks for them: its card, which is the collections tab's widget at the
/// top of the gallery, its popup, and the way to the collection on the collections tab. The views implement it.
struct ICollectionEventScreens {
    virtual ~ICollectionEventScreens() = default;

    /// The gallery stands, so a card can go in it.
    virtual bool HasGallery() const = 0;
    virtual Promise<> LoadCard() = 0;
    /// A card for the collection at the top of the gallery, once `LoadCard` is done; null without a gallery. Locked
    /// with the wins still missing, if `levelsToWin` is given. While `use` lives, a tap on it goes to `onClick` with
    /// the collection's id, and its coming into view to `onShown`.
    virtual Handle<CollectionsWidget> SpawnCard(const LevelCollection& collection, std::optional<int> levelsToWin,
                                                const Owner& use, Action<const std::string&> onClick,
                                                Action<> onShown) = 0;
    /// Locked with the wins still missing, or open.
    virtual void SetCardLocked(CollectionsWidget& card, std::optional<int> levelsToWin) = 0;
    /// Takes the card out of the gallery and back to its pool.
    virtual void RemoveCard(Handle<CollectionsWidget> card) = 0;
    /// Leaves the gallery for the collection on the collections tab.
    virtual void OpenCollection(const std::string& id) = 0;

    /// The popup that advertises a collection: cancelled, with nothing spawned, if the owner is gone when it has
    /// loaded.
    virtual Promise<Handle<EventPopupView>> SpawnPopup(const Owner& owner) = 0;
    /// Dresses the popup for the collection; `levelsToWin` is set while it is locked.
    virtual void SetPopupCollection(EventPopupView& popup, const LevelCollection& collection,
                                    std::optional<int> levelsToWin) = 0;
};

}  // namespace Code
