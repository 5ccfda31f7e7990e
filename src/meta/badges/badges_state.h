/*
 * Declares the state behind the stories and collections tab, which is entered with a sub-tab alone
 * or with a sub-tab and the id of a card to scroll to. Both ways share one private entry step, and
 * two controllers fill the same view in turn. The bar and the view are looked up afresh on
 * entering and checked before use, since either may be missing from the scene.
 */
#pragma once

#include "meta/tab_state.h"
#include "states/game/meta_state_payload.h"

namespace Code {

class AchievementsPlatesController;
class BadgesView;
class BottomPanelView;
class CoinsAnimationController;
class CollectionsController;
class ConfigsProvider;
class PlayerDataController;
class PopupShower;
class ScriptableEventsFactory;
class StoriesController;
class StoriesUnlockedController;

/// The tab of stories and collections. Entered with a collection's id, it opens scrolled to that collection.
class BadgesState : public TabState,
                    public IPayloadedState<BadgesViewState>,
                    public IPayloadedState<std::pair<BadgesViewState, std::string>>,
                    public IUpdatable,
                    public ISegmentedState {
public:
    void Enter(BadgesViewState badgesViewState) override;
    void Enter(std::pair<BadgesViewState, std::string> payload) override;
    void Exit() override;
    void Update() override;

    void OnStoriesClicked();
    void OnCollectionsClicked();
    /// Levels still needed before the stories open, by the last supported condition of their list.
    int GetStoryLockCount() const;
    std::string ShownSegment() const override;

private:
    void ProcessEnter(BadgesViewState badgesViewState);
    void ProcessInformer();
    void SetBottomPanelState();
    void ClearView();
    bool StoriesUnlocked() const;

    ScriptableEventsFactory& _factory = Inject();
    PopupShower& _popups = Inject();
    StoriesController& _stories = Inject();
    CollectionsController& _collections = Inject();
    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    StoriesUnlockedController& _storiesUnlocked = Inject();
    AchievementsPlatesController& _achievementPlates = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();

    // Found on entering and kept so that its mark can be refreshed on leaving.
    Handle<BottomPanelView> _bottomPanelView;
    Handle<BadgesView> _badgesView;
    // Written when the stories take over the grid, and read back when the collections return.
    float _lastCollectionsScroll = 0;
    float _lastStoriesScroll = 0;
};

}  // namespace Code
