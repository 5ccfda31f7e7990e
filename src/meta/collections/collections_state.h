#pragma once

#include "meta/gallery/level_state.h"
#include "meta/tab_state.h"

namespace Code {

class AchievementsPlatesController;
class AssetProvider;
class BottomPanelView;
class CoinsAnimationController;
class CollectionsController;
class CollectionsGalleryItemView;
class CollectionsView;
class ConfigsProvider;
class LevelRestartController;
class LevelStartController;
class LevelVisibleSender;
class LevelWinAnimationController;
class MainMenuTopPanelController;
class PlayerDataController;
class PopupShower;
struct LevelCollection;

struct CollectionsStatePayload {
    Ref<LevelCollection> Collection;
    /// Slides the screen in from the right; otherwise it is just centred.
    bool AnimateEnter = false;
    /// Keeps the grid where it was; otherwise it starts at the top.
    bool PreserveScroll = false;
};

/// The levels of one collection. Its back button leads to the collections tab.
class CollectionsState : public TabState, public IPayloadedState<CollectionsStatePayload>, public IUpdatable {
public:
    /// Raised at every entry.
    Event<> OnEntered;

    void Enter(CollectionsStatePayload payload) override;
    void Exit() override;
    void Update() override;

    void CloseWindow();
    void StartLevel(Handle<CollectionsGalleryItemView> item);

protected:
    void OnBackButton() override;

private:
    Promise<> LoadData(Handle<CollectionsGalleryItemView> item);
    void SetViewState(CollectionsGalleryItemView& item, float fill, bool hasProgress, bool isCompleted);
    /// Marks the first level of the collection still to win as the one to play next.
    void MarkNextToPlay();
    void CheckVisibility();
    void ClearView();
    void ClearViews();

    MetaStateMachine& _menu = Inject();
    CollectionsController& _collections = Inject();
    MainMenuTopPanelController& _topPanel = Inject();
    LevelStartController& _levelStart = Inject();
    LevelRestartController& _levelRestart = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    PopupShower& _popups = Inject();
    LevelVisibleSender& _levelVisible = Inject();
    AssetProvider& _assets = Inject();
    ConfigsProvider& _configs = Inject();
    AchievementsPlatesController& _achievementPlates = Inject();
    PlayerDataController& _playerData = Inject();
    LevelWinAnimationController& _winAnimation = Inject();

    List<Handle<CollectionsGalleryItemView>> _views;
    Handle<CollectionsView> _collectionsView;
    Handle<BottomPanelView> _bottomPanelView;
    Ref<LevelCollection> _currentCollection;
    bool _isLevelStarting = false;
    /// Each level's look as the screen was left to play, by level id. The pool may give the cards back in another
    /// order, after a longer collection has left cards in it, and the look tells which level was won since.
    Dictionary<std::string, LevelState> _leftStates;
    bool _inState = false;
    float _timePassed = 0;
};

}  // namespace Code
