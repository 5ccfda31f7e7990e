#pragma once

#include "events/collection/collection_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class EventPopupPresenter;
class MetaStateMachine;
class PopupShower;
class SceneObjectContainer;

/// Puts the collection event on screen as the event asks: its card at the top of the gallery, its popup, and the
/// collection on the collections tab.
class CollectionEventPresenter : public Service, public ICollectionEventScreens {
public:
    bool HasGallery() const override;
    Promise<> LoadCard() override;
    Handle<CollectionsWidget> SpawnCard(const LevelCollection& collection, std::optional<int> levelsToWin,
                                        const Owner& use, Action<const std::string&> onClick,
                                        Action<> onShown) override;
    void SetCardLocked(CollectionsWidget& card, std::optional<int> levelsToWin) override;
    void RemoveCard(Handle<CollectionsWidget> card) override;
    void OpenCollection(const std::string& id) override;

    Promise<Handle<EventPopupView>> SpawnPopup(const Owner& owner) override;
    void SetPopupCollection(EventPopupView& popup, const LevelCollection& collection,
                            std::optional<int> levelsToWin) override;

private:
    EventPopupPresenter& _popups = Inject();
    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    MetaStateMachine& _menu = Inject();
    PopupShower& _shower = Inject();
};

}  // namespace Code
