#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class AudioController;
class CollectionsController;
class CollectionsUnlockedView;
class ConfigsProvider;
class MetaStateMachine;
class PlayerDataController;
class PopupShower;
class SceneObjectContainer;
class ScriptableEventsFactory;
enum class PopupShowResult;
enum class WindowShowPosition;
struct LevelCollection;

/// Notices collections that open during play, and celebrates each in a window when the gallery is entered.
class CollectionsUnlockedController : public Service {
public:
    /// The most cards in the window: nine pictures and the cover.
    static constexpr int MaxLevelCardCount = 10;

    /// Asks the menu for the collections, at the one with this id.
    Event<std::string> OnBadgesEnter;

    /// At start-up, once the collections are set up.
    void Init();
    /// At each entry into the menu: takes note of the collections open now, which no later win owes.
    void ProcessUnlockedCollections();
    /// At each entry into the menu: collections open from the start need no window.
    void ProcessSeenCollectionsLockedOnLevel();
    /// After each completed level.
    void ProcessUnseenCollections();

    bool CanShowPopup(WindowShowPosition position) const;
    bool CanShow() const;
    Promise<PopupShowResult> ShowWindow(WindowShowPosition position);
    /// Names the collection that the window presents; without one, it takes the first that is owed.
    void Setup(std::string collectionId, std::string collectionTerm);

private:
    void PopupShowerOnOnPositionTriggered(WindowShowPosition position);
    void NoteNewlyActiveCollections();
    Promise<> Present(Ref<LevelCollection> collection);
    void EnterCollections();
    void GoBack();
    void Unsubscribe();
    void Answer(PopupShowResult result);

    ScriptableEventsFactory& _factory = Inject();
    SceneObjectContainer& _scene = Inject();
    PlayerDataController& _playerData = Inject();
    AudioController& _audio = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    PopupShower& _popups = Inject();
    MetaStateMachine& _menu = Inject();
    IFactory<CollectionsController>& _collections = Inject();

    Handle<CollectionsUnlockedView> _collectionsUnlockedView;
    Promise<PopupShowResult> _promise;
    bool _hasPromise = false;
    std::string _collectionId;
    std::string _collectionTerm;
    HashSet<std::string> _unlockedCollections;
    /// The collections that have been on offer in this run.
    HashSet<std::string> _offeredCollections;
    Lifetime _showing;
};

}  // namespace Code
