#pragma once

#include "states/game/game_state_machine.h"
#include "states/game/meta_state_payload.h"

namespace Code {

class AchievementsController;
class AchievementsPlatesController;
class BackgroundAudioController;
class BoostersController;
class BottomPanelView;
class BottomPanelViewController;
class CalendarLevelsProvider;
class CollectionsController;
class CollectionsUnlockedController;
class ContinueLevelController;
class ItemFactory;
class LavaEventController;
class LevelStartController;
class LevelUtilsProvider;
class MainMenuTopPanelController;
class MetaStateMachine;
class PlayerDataController;
class PopupShower;
class SceneObjectContainer;
class SettingsViewController;
class StoriesUnlockedController;
class TimeProvider;
enum class TabButtonType;

/// The menu. It owns the bars around the tabs, and sends `MetaStateMachine` to the screen that its payload names.
class MetaGameState : public Service, public IGameState, public IPayloadedState<Ref<MetaStatePayload>> {
public:
    /// True from when the menu is left: its screens then vanish at once, without animating out.
    static bool QuickExit();

    void Enter(Ref<MetaStatePayload> payload) override;
    void Exit() override;

    /// Notes a tab that somebody else has opened.
    void ChangeStateFromOutside(MetaStateType type) { _metaStateType = type; }

    // These two always work.
    void GoToBadges(BadgesViewState state);
    void GoToCalendar(CalendarScreenEnterOption option, Ref<CalendarStateData> data);

    // These do nothing during a transition or while popups show.
    void GoToGallery();
    void GoToMyWorks();
    void GoToSkinShop();
    void GoToRewards();
    void GoToCalendarFromBottom();
    void BadgeButtonClick();
    void GoToBadgesCollection(const std::string& collectionId);
    void GoToBadgesStory();

private:
    void InitMainView();
    void ProcessInformers();
    void ProcessTabButtonClick(TabButtonType button);
    bool CanChangeTab() const;
    void SlideTo(MetaStateType tab);
    int BarPosition(MetaStateType tab) const;

    void ProcessEnterPayload(const MetaStatePayload& payload);
    void OpenCollections(const MetaStatePayload& payload);
    /// False when the event has no progress, and so no window.
    bool TryOpenEvent(const MetaStatePayload& payload);
    void PlayTutorialLevel();
    static void ShowFirstScreen();
    Promise<> TryContinueLevel();

    MetaStateMachine& _menu = Inject();
    SceneObjectContainer& _scene = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _timeProvider = Inject();
    PopupShower& _popups = Inject();
    BackgroundAudioController& _music = Inject();
    BoostersController& _boosters = Inject();
    BottomPanelViewController& _bottomPanel = Inject();
    MainMenuTopPanelController& _topPanel = Inject();
    SettingsViewController& _settings = Inject();
    CollectionsController& _collections = Inject();
    CollectionsUnlockedController& _collectionsUnlocked = Inject();
    StoriesUnlockedController& _storiesUnlocked = Inject();
    CalendarLevelsProvider& _calendar = Inject();
    AchievementsController& _achievements = Inject();
    AchievementsPlatesController& _achievementPlates = Inject();
    LavaEventController& _lava = Inject();
    LevelUtilsProvider& _levels = Inject();
    LevelStartController& _levelStart = Inject();
    ContinueLevelController& _continueLevel = Inject();
    ItemFactory& _boardViews = Inject();

    Handle<BottomPanelView> _bottomPanelView;
    /// The tab shown now, or before the last level.
    MetaStateType _metaStateType = MetaStateType::Gallery;
    bool _musicInitialized = false;
    Lifetime _visit;
};

}  // namespace Code
