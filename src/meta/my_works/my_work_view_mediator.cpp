/*
 * Fills the page of the player's works with one sub-tab at a time and starts what is tapped there.
 * SetState clears the old sub-tab and gathers ids from the player's progress and the configs, and
 * PlaceSections turns their counts into positions; entry i of a list stands at _allPositions[i].
 * Stories and collections get their views at once and load one by one, while Tick attaches, fills
 * and releases level cards as they scroll. _generation goes up with each SetState, so that a
 * story, collection or month load begun for an earlier one is dropped when it ends.
 */
#include "meta/my_works/my_work_view_mediator.h"

#include "content/assets/asset_provider.h"
#include "content/configs/calendar_levels_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/currency_config.h"
#include "content/configs/daily_quest_config.h"
#include "content/configs/game_config.h"
#include "content/configs/premium_levels_config.h"
#include "content/configs/stories_config.h"
#include "content/data/level_collection.h"
#include "content/data/month_levels_data.h"
#include "content/data/story.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/promise_extensions.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "levels/premium_levels_helper.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/collections/collections_controller.h"
#include "meta/collections/collections_item_view.h"
#include "meta/gallery/gallery_item_utils.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/stories/stories_controller.h"
#include "meta/stories/stories_view_item.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/level_visible_sender.h"
#include "sdks/analytics/shell_events.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/level/level_start_controller.h"
#include "states/level/lose/level_restart_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/widgets/multiple_choice_button.h"

namespace Code {
namespace {

const std::string StartSource = "my_works";

// Measures from the middle of the content's top edge, the same origin FillPositionsAndGetNewY
// counts from: x to either side, y negative downward.
void PlaceEntry(Node& node, Vector2 position) {
    node.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition(position);
}

}  // namespace

REGISTER_SERVICE(MyWorkViewMediator);

void MyWorkViewMediator::Subscribe() {
    _myWorkView = _scene.TryGetObject<MyWorkView>();
    if (!_myWorkView) return;
    _subscriptions.Renew();
    _myWorkView->OnGotoClicked.Connect(_subscriptions, [this](MyWorksTabState state) { OnGotoClicked(state); });
    for (const Handle<MultipleChoiceButton>& button : _myWorkView->TopButtons) {
        button->OnClick.Connect(_subscriptions, [this](int state) { OnTabButtonClick(state); });
    }
}

void MyWorkViewMediator::Unsubscribe() {
    _subscriptions.End();
}

void MyWorkViewMediator::OnTabButtonClick(int state) {
    // The button hands over a plain number, so it is checked before the cast: 5 or -1 stands for
    // no sub-tab and is ignored.
    if (state >= 0 && state < EnumValues<MyWorksTabState>().Count()) SetState(static_cast<MyWorksTabState>(state));
}

void MyWorkViewMediator::ClearCurrentState() {
    _hasLevels = false;
    if (IsLevelTab(_currentState)) {
        ClearRegularLevels();
    } else if (_currentState == MyWorksTabState::Collections) {
        ClearCollections();
    } else {
        ClearStories();
    }
}

void MyWorkViewMediator::SetState(MyWorksTabState state) {
    // Has to come before _currentState changes, or the new sub-tab's list would be cleared and the
    // old one's views would stay on the page.
    ClearCurrentState();
    _currentState = state;
    ++_generation;
    _myWorkView = _scene.TryGetObject<MyWorkView>();
    if (!_myWorkView) return;
    _myWorkView->SetTabState(state);
    // Positions of the old sub-tab would otherwise be taken for the new one's, as the sections
    // append to this list.
    _allPositions.Clear();
    const VerticalViewLayout layout = _myWorkView->FittedLayout(static_cast<int>(state));
    if (const Handle<BottomPanelView> bar = _scene.TryGetObject<BottomPanelView>())
        _myWorkView->Rebuild(bar->GetBottomHeight());

    switch (state) {
        case MyWorksTabState::Common:
            _levelBuffer.Clear();
            // New levels come first here, and the completed section keeps this order; the levels
            // in progress follow the progress record instead.
            _levelBuffer.AddRange(_configs.GameConfig->GetNewLevels());
            _levelBuffer.AddRange(_configs.GameConfig->GetLevels());
            SetupViewForRegularLevels(layout, _levelBuffer);
            break;
        case MyWorksTabState::Daily: SetupViewsForDailyLevels(layout); break;
        case MyWorksTabState::Secret:
            _levelBuffer.Clear();
            _levelBuffer.AddRange(_configs.DailyQuestConfig->GetLevels());
            SetupViewForRegularLevels(layout, _levelBuffer);
            break;
        case MyWorksTabState::Collections: SetupCollections(layout); break;
        case MyWorksTabState::Stories: SetupStories(layout); break;
    }
    _myWorkView->ToggleGoToView(!_hasLevels, _currentState);
}

const Dictionary<std::string, Ref<LevelProgress>>& MyWorkViewMediator::ProgressOf(MyWorksTabState state) const {
    const PlayerModel& model = _playerData.Model();
    if (state == MyWorksTabState::Daily) return model.CalendarLevelProgress;
    return state == MyWorksTabState::Secret ? model.SecretLevelProgress : model.LevelProgress;
}

bool MyWorkViewMediator::IsCompleted(MyWorksTabState state, const std::string& levelId) const {
    const PlayerModel& model = _playerData.Model();
    switch (state) {
        // The calendar's completed days are stored, not its level ids, so the answer comes from
        // the buffer BuildDailyLevels fills and is right only after that has run.
        case MyWorksTabState::Daily: return _completedLevelsBuffer.Contains(levelId);
        case MyWorksTabState::Secret: return model.CompletedSecretLevels.Contains(levelId);
        default: return model.CompletedLevels.Contains(levelId);
    }
}

// Progress wins over completion, so a level being played again is listed once, among those in
// progress. With progress on a and b and with b and c completed, the list becomes a, b, c, split
// as 2 and 1. Levels that aren't available offline are left out of both sections.
void MyWorkViewMediator::SetupViewForRegularLevels(const VerticalViewLayout& layout, const List<std::string>& levels) {
    ClearRegularLevels();
    const Dictionary<std::string, Ref<LevelProgress>>& progress = ProgressOf(_currentState);
    for (const auto& [id, levelProgress] : progress) {
        if (_assets.IsAssetAvailableOffline(id)) _galleryViewItems.Add({.LevelId = id});
    }
    const int inProgress = _galleryViewItems.Count();
    for (const std::string& id : levels) {
        if (IsCompleted(_currentState, id) && !progress.ContainsKey(id) && _assets.IsAssetAvailableOffline(id))
            _galleryViewItems.Add({.LevelId = id});
    }
    PlaceSections(layout, inProgress, _galleryViewItems.Count() - inProgress);
}

// Stacks header, cards, header, cards and carries y down through them. With 4 levels in progress,
// 3 a row, cards 400 tall and gaps of 20, a header with offset 20 and height 90 gives y = 110; the
// two rows with their paddings of 16 end at 16 + 110 + 800 + 20 + 16 = 962, where the completed
// header begins. An empty section takes no room.
void MyWorkViewMediator::PlaceSections(const VerticalViewLayout& layout, int inProgress, int completed) {
    MyWorkView& view = *_myWorkView;
    float y = view.GetInProgressPosition(inProgress > 0, 0, true);
    if (inProgress > 0) y = FillPositionsAndGetNewY(layout, _allPositions, inProgress, y, 0);
    // Row numbers run on across the sections: after rows 0 and 1 above, the completed ones start
    // at 2.
    const int prevRows = _allPositions.IsEmpty() ? 0 : _allPositions.Last().Row + 1;
    // The offset is used only when this header is the first; below the cards their bottom padding
    // already makes the gap.
    y = view.GetCompletedPosition(completed > 0, y, inProgress == 0);
    if (completed > 0) y = FillPositionsAndGetNewY(layout, _allPositions, completed, y, prevRows);

    view.ContentParent->SetHeight(y + view.BottomScrollOffset);
    _hasLevels = inProgress + completed > 0;
    view.SetCompletedLevelsCount(completed);
}

float MyWorkViewMediator::FillPositionsAndGetNewY(const VerticalViewLayout& layout, List<PositionData>& positions,
                                                  int positionCount, float startY, int prevRowCount) {
    const int perRow = std::max(layout.ElementsInRow, 1);
    const float width = layout.ReferenceElement.x;
    const float height = layout.ReferenceElement.y;
    const float stepX = width + layout.HorizontalSpacing;
    for (int i = 0; i < positionCount; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        // Columns are centred on 0: with a step of 320, three a row stand at -320, 0 and 320, two
        // at -160 and 160. The y is negated because it is measured down from the content's top.
        positions.Add(
            {.Row = prevRowCount + row,
             .Column = column,
             .Pos = {static_cast<float>(column) * stepX - stepX * static_cast<float>(perRow - 1) / 2,
                     -(layout.TopPadding + startY + static_cast<float>(row) * (height + layout.VerticalSpacing))},
             .SizeY = width + layout.HorizontalSpacing});
    }
    // Rounds up, so 7 cards at 3 a row take 3 rows. Gaps are one fewer than rows, which holds only
    // for a positive count; PlaceSections calls with no other.
    const int rows = positionCount / perRow + (positionCount % perRow != 0 ? 1 : 0);
    return layout.TopPadding + startY + static_cast<float>(rows) * height +
           static_cast<float>(rows - 1) * layout.VerticalSpacing + layout.BottomPadding;
}

// Shows the months already loaded, then builds again if the refresh brought new ones. The layout
// is passed by value because the coroutine uses it after the wait, when the caller's own may be
// gone.
Promise<> MyWorkViewMediator::SetupViewsForDailyLevels(VerticalViewLayout layout) {
    BuildDailyLevels(layout);
    bool hasNewMonths = false;
    const int generation = _generation;
    co_await _calendar.RefreshLoadedMonths(hasNewMonths);
    // During the wait the player may have left the tab, or left and come back; the generation
    // tells the second case apart, where a newer call does the work.
    if (!hasNewMonths || _currentState != MyWorksTabState::Daily || generation != _generation || !_myWorkView)
        co_return;
    BuildDailyLevels(layout);
    _myWorkView->ToggleGoToView(!_hasLevels, _currentState);
}

void MyWorkViewMediator::BuildDailyLevels(const VerticalViewLayout& layout) {
    // A second build starts from nothing, so that no entry keeps the place of the first.
    _allPositions.Clear();
    ClearRegularLevels();
    _levelBuffer.Clear();
    _levelToMonthMap.Clear();
    _completedLevelsBuffer.Clear();
    const HashSet<int>& completedDays = _playerData.Model().CompletedCalendarDays;
    for (const YearLevelsData& year : _configs.CalendarConfig->Years) {
        for (const MonthConfigData& month : year.Months) {
            const Ref<MonthLevelsData>* levels = _calendar.LoadedMonths.Find(month.MonthAsset);
            if (!levels || !DateTime::IsValid(year.Year, month.Month, 1)) continue;
            // The position in the month's list gives the day: the first id is the 1st and the
            // third the 3rd. The date has to move on for each id, completed or not, to keep in
            // step.
            DateTime date(year.Year, month.Month, 1);
            for (const std::string& id : (*levels)->Levels) {
                _levelBuffer.Add(id);
                _levelToMonthMap.Set(id, (*levels)->ID());
                if (completedDays.Contains(date.DayNumber())) _completedLevelsBuffer.Add(id);
                date = date.AddDays(1);
            }
        }
    }
    SetupViewForRegularLevels(layout, _levelBuffer);
}

void MyWorkViewMediator::SetupStories(const VerticalViewLayout& layout) {
    ClearStories();
    const PlayerModel& model = _playerData.Model();
    for (const auto& [id, progress] : model.StoriesProgress) {
        if (_assets.IsAssetAvailableOffline(id)) _storyViewItems.Add({.StoryId = id});
    }
    const int inProgress = _storyViewItems.Count();
    for (const std::string& id : _configs.StoriesConfig->Stories) {
        if (model.CompletedStories.Contains(id) && !model.StoriesProgress.ContainsKey(id) &&
            _assets.IsAssetAvailableOffline(id))
            _storyViewItems.Add({.StoryId = id});
    }
    PlaceSections(layout, inProgress, _storyViewItems.Count() - inProgress);

    for (int i = 0; i < _storyViewItems.Count(); ++i) {
        StoriesViewMyWorksData& entry = _storyViewItems[i];
        entry.View = ObjectPool::CreatePoolAndSpawn<StoriesViewItem>(_myWorkView->ContentParent);
        entry.View->Self().SetSize(layout.ReferenceElement);
        PlaceEntry(entry.View->Self(), _allPositions[i].Pos);
        entry.View->SetLoad(true);
        entry.View->IsViewActive = true;
        LoadStory(entry.View, entry.StoryId, _generation);
    }
}

Promise<> MyWorkViewMediator::LoadStory(Handle<StoriesViewItem> view, std::string storyId, int generation) {
    const Ref<Story> story = co_await _assets.Load<Story>(storyId);
    // A pooled view may by now be back in the pool or serve another story; the flag catches the
    // first and the generation the second. Without a story to show, the view is left as it is.
    if (!view || !view->IsViewActive || generation != _generation || !story) co_return;
    const PlayerModel& model = _playerData.Model();
    view->OnClick.Connect(this, "click", [this](Handle<StoriesViewItem> clicked) { OnStoryViewClick(clicked); });
    StoriesViewsUtils::SetupView(story, view,
                                 {.Purchased = true,
                                  .Completed = model.CompletedStories.Contains(storyId),
                                  .HasProgress = model.StoriesProgress.ContainsKey(storyId),
                                  .IsPurchasable = false,
                                  .StoriesUnlocked = true},
                                 _assets);
}

void MyWorkViewMediator::SetupCollections(const VerticalViewLayout& layout) {
    ClearCollections();
    const auto& collections = _playerData.Model().CollectionsProgress;
    // A collection is running while any of its levels has progress or only some are completed. One
    // with 3 of 10 completed and nothing begun counts, and so does a finished one with a level
    // being played again; the second loop takes only finished ones without progress, so none is
    // listed twice.
    const auto isRunning = [](const CollectionProgress& progress) {
        return !progress.LevelsProgress.IsEmpty() ||
               (!progress.CompletedLevels.IsEmpty() && !progress.AllLevelsCompleted);
    };
    for (const auto& [id, progress] : collections) {
        if (progress && isRunning(*progress) && _assets.IsAssetAvailableOffline(id))
            _collectionViewItems.Add({.CollectionId = id});
    }
    const int inProgress = _collectionViewItems.Count();
    for (const auto& [id, progress] : collections) {
        if (progress && progress->AllLevelsCompleted && progress->LevelsProgress.IsEmpty() &&
            _assets.IsAssetAvailableOffline(id))
            _collectionViewItems.Add({.CollectionId = id});
    }
    PlaceSections(layout, inProgress, _collectionViewItems.Count() - inProgress);

    for (int i = 0; i < _collectionViewItems.Count(); ++i) {
        CollectionsViewMyWorksData& entry = _collectionViewItems[i];
        entry.View = ObjectPool::CreatePoolAndSpawn<CollectionsItemView>(_myWorkView->ContentParent);
        PlaceEntry(entry.View->Self(), _allPositions[i].Pos);
        entry.View->SetLoading(true);
        entry.View->Active = true;
        LoadCollection(entry.View, entry.CollectionId, _generation);
    }
}

Promise<> MyWorkViewMediator::LoadCollection(Handle<CollectionsItemView> view, std::string collectionId,
                                             int generation) {
    const Ref<LevelCollection> collection = co_await _assets.Load<LevelCollection>(collectionId);
    if (!view || !view->Active || generation != _generation || !collection) co_return;
    const Ref<CollectionProgress> progress = _playerData.Model().CollectionsProgress.GetOr(collectionId);
    int completed = 0;
    if (progress) {
        // A completed level with progress is being played again and isn't counted: with a, b and c
        // completed and progress on b, the count is 2.
        for (const std::string& level : progress->CompletedLevels) {
            if (!progress->LevelsProgress.ContainsKey(level)) ++completed;
        }
    }
    CollectionsViewSetupData record;
    record.Data.Collection = collection;
    record.LevelsCompleted = completed;
    record.State =
        progress && progress->AllLevelsCompleted ? CollectionsItemState::Completed : CollectionsItemState::Unlocked;
    view->OnItemClick.Connect(this, "item click", [this](const ActiveCollectionData& data) { OpenCollection(data); });
    CollectionViewUtils::SetupView(*view, record);
}

// Gives the card back to the pool but leaves the entry in its list, so that Tick can attach
// another card later. LevelData is kept, and an entry without a view is passed over.
void MyWorkViewMediator::ReleaseLevelView(GalleryViewMyWorksData& entry) {
    if (!entry.View) return;
    GalleryItemUtils::ResetView(entry.View, _configs.GameConfig->GalleryIconsType, _myWorkView->ContentParent);
    entry.View->ClearCallback();
    ObjectPool::Recycle(entry.View);
    entry.View = nullptr;
    entry.ViewVisible = false;
    entry.ViewLoaded = false;
}

void MyWorkViewMediator::ClearRegularLevels() {
    for (GalleryViewMyWorksData& entry : _galleryViewItems) ReleaseLevelView(entry);
    _galleryViewItems.Clear();
}

void MyWorkViewMediator::ClearStories() {
    for (StoriesViewMyWorksData& entry : _storyViewItems) {
        if (!entry.View) continue;
        entry.View->IsViewActive = false;
        entry.View->OnClick.Disconnect(this);
        ObjectPool::Recycle(entry.View);
    }
    _storyViewItems.Clear();
}

void MyWorkViewMediator::ClearCollections() {
    for (CollectionsViewMyWorksData& entry : _collectionViewItems) {
        if (!entry.View) continue;
        entry.View->Active = false;
        entry.View->OnItemClick.Disconnect(this);
        entry.View->Clear();
        ObjectPool::Recycle(entry.View);
    }
    _collectionViewItems.Clear();
}

void MyWorkViewMediator::Tick() {
    if (!IsLevelTab(_currentState) || !_myWorkView) return;
    const float top = _myWorkView->ContentParent->AnchoredPosition().y;
    const float height = _myWorkView->ScrollView()->Height();
    for (int i = 0; i < _galleryViewItems.Count() && i < _allPositions.Count(); ++i) {
        GalleryViewMyWorksData& entry = _galleryViewItems[i];
        const PositionData& position = _allPositions[i];
        const float from = -position.Pos.y;
        const float to = position.SizeY - position.Pos.y;
        // Near takes in KeepDistance beyond both edges, so cards are attached before they come
        // into view; seen means wholly inside. With the content scrolled by 700 and a view 1000
        // high, an entry from 600 to 920 isn't seen, but is near if KeepDistance is at least 100.
        const bool isNear = from >= top - KeepDistance && to <= top + height + KeepDistance;
        const bool isSeen = from >= top && to <= top + height;

        const bool hadView = static_cast<bool>(entry.View);
        if (hadView && !isNear) ReleaseLevelView(entry);
        if (entry.AnalyticsVisible && !isSeen) entry.AnalyticsVisible = false;
        if (!hadView && isNear) AttachLevelView(entry, position);
        // Marked as reported only when Send says so; otherwise the next Tick tries again.
        // LevelData is there only once FillLevelView has found the level in memory, so a level not
        // yet loaded is not reported.
        if (!entry.AnalyticsVisible && isSeen && ShellEvents::SendLevelViewAnalytics && entry.LevelData &&
            _levelVisibleSender.Send(entry.LevelId, StartSource))
            entry.AnalyticsVisible = true;
        // Tried on every Tick until the level is in memory, as nothing here waits for its load to
        // end.
        if (entry.View && !entry.ViewLoaded) FillLevelView(entry);
    }
}

void MyWorkViewMediator::AttachLevelView(GalleryViewMyWorksData& entry, const PositionData& position) {
    entry.View = ObjectPool::CreatePoolAndSpawn<GalleryItemView>(_myWorkView->ContentParent);
    GalleryItemUtils::ResetView(entry.View, _configs.GameConfig->GalleryIconsType, _myWorkView->ContentParent);
    PlaceEntry(entry.View->Self(), position.Pos);
    entry.ViewVisible = true;
}

void MyWorkViewMediator::FillLevelView(GalleryViewMyWorksData& entry) {
    switch (_assets.GetAssetState(entry.LevelId)) {
        case AssetState::Loaded: break;
        // Starts the load and leaves; a later Tick finds the level loaded. In any other state,
        // too, the card just waits.
        case AssetState::Unloaded: PromiseExtensions::Forget(_assets.Load<LevelData>(entry.LevelId)); return;
        default: return;
    }
    entry.LevelData = _assets.GetFromMemory<LevelData>(entry.LevelId);
    const Ref<LevelProgress> progress = ProgressOf(_currentState).GetOr(entry.LevelId);
    const PlayerModel& model = _playerData.Model();
    GalleryItemUtils::SetViewState(
        entry.View, {.Fill = progress ? LevelUtilsProvider::GetFillFromProgress(*progress) : 0,
                     .HasProgress = static_cast<bool>(progress),
                     .IsCompleted = IsCompleted(_currentState, entry.LevelId),
                     .IsPremium = _configs.PremiumLevelsConfig->Enabled && _premiumLevels.IsPremiumLevel(entry.LevelId),
                     .HasTickets = model.Tickets > 0,
                     .TicketIcon = _configs.CurrencyConfig->TicketIcon,
                     .Difficulty = DataUtils::GetLevelDifficulty(*entry.LevelData, _configs),
                     .LevelData = entry.LevelData});
    // A pooled card could still hold a handler, and two would start the level twice.
    entry.View->OnClick.Clear();
    entry.View->OnClick.Connect(this, [this](Handle<GalleryItemView> view) { OnRegularViewClick(view); });
    entry.ViewLoaded = true;
}

void MyWorkViewMediator::OnRegularViewClick(Handle<GalleryItemView> view) {
    // The click brings only the card, so its entry is found by the view it holds; a card that no
    // entry holds any more is ignored.
    const auto entry =
        _galleryViewItems.FindIndex([&](const GalleryViewMyWorksData& item) { return item.View == view; });
    if (entry < 0) return;
    const std::string id = _galleryViewItems[entry].LevelId;
    const auto data = New<LevelStartData>();
    data->LevelId = id;
    data->StartSource = StartSource;
    data->EnteredFromMyWorks = true;
    switch (_currentState) {
        case MyWorksTabState::Common: data->Type = LevelType::Main; break;
        case MyWorksTabState::Secret: data->Type = LevelType::Secret; break;
        case MyWorksTabState::Daily: {
            const std::string* month = _levelToMonthMap.Find(id);
            // The map gives the month's ID(), which has to match the key in LoadedMonths; without
            // a loaded month the level can't be started and the click is dropped.
            const Ref<MonthLevelsData>* loaded = month ? _calendar.LoadedMonths.Find(*month) : nullptr;
            if (!loaded) return;
            data->Type = LevelType::Calendar;
            data->CalendarMonth = *loaded;
            data->CalendarDateTime = _calendar.GetLevelDate(id);
            data->IsTodayCalendar = id == _calendar.GetTodayLevel();
            break;
        }
        default: return;
    }
    // A level not completed, or completed but with progress, is played at once; one completed
    // without progress goes to _levelRestart instead.
    if (!IsCompleted(_currentState, id) || ProgressOf(_currentState).ContainsKey(id)) {
        _levelStart.TryPlayLevel(data);
    } else {
        _levelRestart.Show(data);
    }
}

void MyWorkViewMediator::OnStoryViewClick(Handle<StoriesViewItem> view) {
    if (!view || !view->Story) return;
    // Completed is asked first, since LoadStory sets these views up as purchased too; the other
    // way round the restart step would not be reached.
    if (view->IsCompleted()) {
        _storiesRestart.Show(view);
        _storiesRestart.OnRestartClicked.Connect(this, "restart clicked",
                                                 [this](Handle<StoriesViewItem> item) { PlayStory(item); });
    } else if (view->IsPurchased()) {
        PlayStory(view);
    }
}

void MyWorkViewMediator::PlayStory(Handle<StoriesViewItem> view) {
    // Ends the listening begun for a restart, so that a later restart click asked for elsewhere
    // doesn't start a story from here.
    _storiesRestart.OnRestartClicked.Disconnect(this);
    if (view && view->Story) StoriesViewsUtils::PlayStory(view->Story, _playerData, _levelStart, StartSource);
}

void MyWorkViewMediator::OpenCollection(const ActiveCollectionData& data) {
    const auto payload = New<MetaStatePayload>();
    payload->Type = MetaStateType::Collections;
    payload->Collection = data.Collection;
    _game.Enter<MetaGameState>(payload);
}

void MyWorkViewMediator::OnGotoClicked(MyWorksTabState state) {
    const auto payload = New<MetaStatePayload>();
    switch (state) {
        case MyWorksTabState::Common:
        // Secret has no screen of its own to go to: it leads to the gallery, as the main levels
        // do.
        case MyWorksTabState::Secret: payload->Type = MetaStateType::Gallery; break;
        case MyWorksTabState::Daily:
            payload->Type = MetaStateType::Calendar;
            payload->CalendarEnterOption = CalendarScreenEnterOption::MyWorks;
            break;
        case MyWorksTabState::Collections: payload->Type = MetaStateType::Collections; break;
        case MyWorksTabState::Stories: payload->Type = MetaStateType::Stories; break;
    }
    _game.Enter<MetaGameState>(payload);
}

}  // namespace Code
