#pragma once

#include "foundation/injection/service.h"
#include "meta/my_works/my_work_view.h"

namespace Code {

class AssetProvider;
class CalendarLevelsProvider;
class CollectionsItemView;
class ConfigsProvider;
class GalleryItemView;
class GameStateMachine;
class LevelRestartController;
class LevelStartController;
class LevelVisibleSender;
class PlayerDataController;
class PremiumLevelsHelper;
class SceneObjectContainer;
class StoriesRestartViewController;
class StoriesViewItem;
struct ActiveCollectionData;
struct LevelData;
struct LevelProgress;

/// Where one entry of the list stands: its top centre, and how far it reaches below that.
struct PositionData {
    int Row = 0;
    int Column = 0;
    Vector2 Pos{0, 0};
    float SizeY = 0;
};

/// A level of the list. It has an icon only while it is near the visible part of the list.
struct GalleryViewMyWorksData {
    Handle<GalleryItemView> View;
    std::string LevelId;
    Ref<Code::LevelData> LevelData;
    /// Reported as seen, and still wholly in view.
    bool AnalyticsVisible = false;
    bool ViewLoaded = false;
    bool ViewVisible = false;
};

struct StoriesViewMyWorksData {
    std::string StoryId;
    Handle<StoriesViewItem> View;
};

struct CollectionsViewMyWorksData {
    std::string CollectionId;
    Handle<CollectionsItemView> View;
};

/// Fills the my-works tab: builds each sub-tab's list from the player data, keeps level icons near the visible part
/// of the list, reports the ones that are seen, and answers taps.
class MyWorkViewMediator : public Service {
public:
    /// The band above and below the visible list in which level icons are kept.
    static constexpr float KeepDistance = 1000;

    MyWorksTabState CurrentState() const { return _currentState; }
    const List<PositionData>& Positions() const { return _allPositions; }
    bool HasLevels() const { return _hasLevels; }

    void Subscribe();
    void Unsubscribe();
    void SetState(MyWorksTabState state);
    void SetStateToPrevious() { SetState(_currentState); }
    void ClearCurrentState();
    void OnTabButtonClick(int state);
    void Tick();

    /// Appends the places of one section and gives the y below it.
    static float FillPositionsAndGetNewY(const VerticalViewLayout& layout, List<PositionData>& positions,
                                         int positionCount, float startY, int prevRowCount);

private:
    const Dictionary<std::string, Ref<LevelProgress>>& ProgressOf(MyWorksTabState state) const;
    bool IsCompleted(MyWorksTabState state, const std::string& levelId) const;
    static bool IsLevelTab(MyWorksTabState state) { return state <= MyWorksTabState::Secret; }

    void SetupViewForRegularLevels(const VerticalViewLayout& layout, const List<std::string>& levels);
    Promise<> SetupViewsForDailyLevels(VerticalViewLayout layout);
    void BuildDailyLevels(const VerticalViewLayout& layout);
    void SetupStories(const VerticalViewLayout& layout);
    void SetupCollections(const VerticalViewLayout& layout);
    /// Places the two headers and the entries, as every sub-tab does.
    void PlaceSections(const VerticalViewLayout& layout, int inProgress, int completed);
    Promise<> LoadStory(Handle<StoriesViewItem> view, std::string storyId, int generation);
    Promise<> LoadCollection(Handle<CollectionsItemView> view, std::string collectionId, int generation);

    void ClearRegularLevels();
    void ClearStories();
    void ClearCollections();
    void ReleaseLevelView(GalleryViewMyWorksData& entry);
    void AttachLevelView(GalleryViewMyWorksData& entry, const PositionData& position);
    void FillLevelView(GalleryViewMyWorksData& entry);

    void OnRegularViewClick(Handle<GalleryItemView> view);
    void OnStoryViewClick(Handle<StoriesViewItem> view);
    void PlayStory(Handle<StoriesViewItem> view);
    void OpenCollection(const ActiveCollectionData& data);
    void OnGotoClicked(MyWorksTabState state);

    PlayerDataController& _playerData = Inject();
    SceneObjectContainer& _scene = Inject();
    ConfigsProvider& _configs = Inject();
    GameStateMachine& _game = Inject();
    LevelVisibleSender& _levelVisibleSender = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    StoriesRestartViewController& _storiesRestart = Inject();
    LevelRestartController& _levelRestart = Inject();
    LevelStartController& _levelStart = Inject();
    AssetProvider& _assets = Inject();
    CalendarLevelsProvider& _calendar = Inject();

    List<GalleryViewMyWorksData> _galleryViewItems;
    List<StoriesViewMyWorksData> _storyViewItems;
    List<CollectionsViewMyWorksData> _collectionViewItems;
    List<std::string> _levelBuffer;
    Dictionary<std::string, std::string> _levelToMonthMap;
    List<PositionData> _allPositions;
    HashSet<std::string> _completedLevelsBuffer;
    MyWorksTabState _currentState = MyWorksTabState::Common;
    bool _hasLevels = false;
    Handle<MyWorkView> _myWorkView;
    /// Moves on with every build of a list, so that a late load can tell that it is stale.
    int _generation = 0;
    Lifetime _subscriptions;
};

}  // namespace Code
