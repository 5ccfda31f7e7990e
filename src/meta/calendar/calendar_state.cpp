/*
 * Runs the calendar screen as a strip of month pages, one page width apart, that slides under
 * arrows and drags. Enter builds the list of months and picks the one to open, then Update moves
 * the view offset each frame toward the current month and any drag. Only months less than a page
 * from that offset hold views; the rest are plain records, and their view pairs wait in a free
 * list. A month gains its views first, then its cup and levels as assets load, and takes clicks
 * once it is current and fully loaded. Exit keeps the current page on show until the tab has
 * closed, then empties the screen and the pools.
 */
#include "meta/calendar/calendar_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/data/cup_view_data.h"
#include "content/data/month_levels_data.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/text/week.h"
#include "events/achievements/achievements_plates_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/promise_extensions.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "levels/position_extensions.h"
#include "meta/calendar/bot_calendar_view.h"
#include "meta/calendar/calendar_view.h"
#include "meta/calendar/day_cell_view.h"
#include "meta/calendar/top_calendar_view.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "states/level/win/level_win_animation_controller.h"
#include "ui/bars/bottom_buttons_state_provider.h"
#include "ui/kit/buttons.h"
#include "ui/kit/tip_room.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/widgets/calendar_rewards_progress_view.h"
#include "ui/widgets/pointer_drag_handler.h"
#include "ui/windows/floating_text_window.h"

namespace Code {
namespace {

// At most two months are within a page of the offset at once. Sliding back, the month that comes
// in stands earlier in the list and takes its node before the one going out returns its own, so a
// third is needed for that frame.
constexpr int NodeCount = 3;
/// A node that waits in the free list stands out of sight.
constexpr Vector2 ParkedPosition{5000, 5000};
// Measured in the pointer's own coordinates, before OnDragPerformed converts the distance to the
// view's units.
constexpr float DragStartDistance = 10;
constexpr float SlideScreensPerSecond = 4;

/// The column of a month's first day, in a week that starts as the player's language has it.
int FirstWeekDay(DateTime month) {
    // Zero-based, since InitMonthView uses it as the index of the first day's cell: a month that
    // begins on a Wednesday gives 2 where weeks start on Monday and 3 where they start on Sunday.
    return ColumnInWeek(month.DayOfWeek(), Localization::CurrentLanguageCode());
}

}  // namespace

REGISTER_SERVICE(CalendarState);

// The width of one page, in the view's units. Month number n of the list stands at n times this
// width, and the view offset is measured the same way.
float CalendarState::Step() const {
    return _view ? _view->Root->Width() : 0;
}

void CalendarState::Enter(Ref<CalendarStateData> payload) {
    // Set before anything else, as the callback that Exit leaves with ExitTab checks it and must
    // not clear a screen that has been entered again.
    _inState = true;
    EnterTab(BottomState::Calendar, "daily");
    _view = _scene.TryGetObject<CalendarView>();
    // Has to come before the lines below: it resets _needWinAnimation and disables the view, which
    // are set and enabled again after it.
    ClearView();
    _needWinAnimation = payload && payload->NeedAnimate;
    // The fallback page. BuildMonthInfos changes it only when it finds the target month in the
    // config.
    _currentMonthIndex = 0;
    _view->Enable();

    CreateNodes();
    BuildMonthInfos(payload.Get());
    _view->ParticlesGo->SetActive(true);
    Subscribe();
    _coinsAnimation.AnimateReservedCoins(_view->CoinsSpawnRt->Position());
    // Starts the offset on the chosen month, so the screen opens there instead of sliding across
    // from the first one.
    _viewOffset = Step() * static_cast<float>(_currentMonthIndex);

    // The day is marked as seen before SetInformer, which would otherwise still count it as a day
    // not yet seen.
    if (_calendar.CalendarUnlocked()) _playerData.UpdateLastSeenCalendarDay(_calendar.GetCurrentDay());
    _calendar.SetInformer();
    _achievementPlates.ShowAchievementPlates();
    RefreshArrows();
    // With a condition of 20 levels and 15 completed, 5 are still needed. Zero or less means that
    // the condition is met.
    const int levelsNeeded = _calendar.GetLevelsCompletedCondition() - _playerData.Model().NonRestartCompleteCount;
    _needLevels = levelsNeeded > 0;
    _view->SetLevelsCondition(levelsNeeded);
    _calendar.CheckUnclaimedRewards();
}

/// Empties the screen of the last visit.
void CalendarState::ClearView() {
    _cellToAnimate = nullptr;
    _needWinAnimation = false;
    _sentOpp = false;
    if (!_view) return;
    _view->ParticlesGo->SetActive(false);
    _view->Disable();
    // Releasing a month puts its node on the free list, so this has to run before the loop below,
    // which recycles what that list holds.
    for (CalendarMonthInfo& info : _months) ReleaseMonth(info);
    _months.Clear();
    for (const CalendarViewNode& node : _freeNodes) {
        node.Top->RewardsProgress->HideAllViews();
        ObjectPool::Recycle(node.Top);
        ObjectPool::Recycle(node.Bot);
    }
    _freeNodes.Clear();
}

void CalendarState::CreateNodes() {
    ObjectPool::CreatePool(Template<TopCalendarView>::Default(), NodeCount);
    ObjectPool::CreatePool(Template<BotCalendarView>::Default(), NodeCount);
    // Each new pair goes through ReturnNode, so it starts parked and free; the months take nodes
    // from the list when they come into reach.
    for (int node = 0; node < NodeCount; ++node) {
        ReturnNode({ObjectPool::Spawn(Template<TopCalendarView>::Default(), _view->TopContainerRt),
                    ObjectPool::Spawn(Template<BotCalendarView>::Default(), _view->BotContainerRt)});
    }
}

// Takes the last free node. With the list empty the node has no views yet and both halves are
// spawned here, which covers a long frame that brings new months in before the old ones are
// released.
CalendarViewNode CalendarState::TakeNode() {
    CalendarViewNode node;
    if (!_freeNodes.IsEmpty()) {
        node = _freeNodes.Last();
        _freeNodes.RemoveAt(_freeNodes.Count() - 1);
    }
    if (!node.Top) node.Top = ObjectPool::Spawn(Template<TopCalendarView>::Default(), _view->TopContainerRt);
    if (!node.Bot) node.Bot = ObjectPool::Spawn(Template<BotCalendarView>::Default(), _view->BotContainerRt);
    return node;
}

void CalendarState::ReturnNode(CalendarViewNode node) {
    node.Top->Self().SetLocalPosition(ParkedPosition);
    node.Bot->Self().SetLocalPosition(ParkedPosition);
    _freeNodes.Add(node);
}

// Gives the day number of the first day of the month to open. A selected day wins over a selected
// month, and without either it is the month nearest to today. SelectedMonth is used as it is, so
// it matches only when it holds the first of the month.
int CalendarState::FindTargetMonth(const CalendarStateData* payload) {
    if (payload && payload->SelectedDay != DateTime()) {
        const DateTime day = payload->SelectedDay;
        return DateTime(day.Year(), day.Month(), 1).DayNumber();
    }
    if (payload && payload->SelectedMonth != DateTime()) return payload->SelectedMonth.DayNumber();
    return _calendar.GetClosestDate(_calendar.NowDate()).DayNumber();
}

void CalendarState::BuildMonthInfos(const CalendarStateData* payload) {
    const int target = FindTargetMonth(payload);
    const bool isDayChosen = payload && payload->SelectedDay != DateTime();
    for (const YearLevelsData& year : _configs.CalendarConfig->Years) {
        for (const MonthConfigData& month : year.Months) {
            // A config entry that makes no real date is skipped. Positions come from the count of
            // months added, so the skipped entry leaves no gap in the strip.
            if (!DateTime::IsValid(year.Year, month.Month, 1)) continue;
            CalendarMonthInfo& info = _months.Add({});
            info.MonthID = month.MonthAsset;
            info.Date = DateTime(year.Year, month.Month, 1);
            info.XOffset = Step() * static_cast<float>(_months.Count() - 1);
            if (info.Date.DayNumber() != target) continue;
            _currentMonthIndex = _months.Count() - 1;
            if (!isDayChosen) continue;
            // A day of the month counted from 1, so 0 can mean that no day is forced.
            // InitMonthView subtracts 1 to get the cell's index.
            info.ForceSelectLevelNumber = payload->SelectedDay.Day();
            info.NeedAnimate = payload->NeedAnimate;
        }
    }
}

void CalendarState::Subscribe() {
    PointerDragHandler& drag = *_view->DragHandler;
    drag.OnDragPerformed.Connect(_visit, [this](const PointerEvent& pointer) { OnDragPerformed(pointer); });
    drag.OnDragEnded.Connect(_visit, [this](const PointerEvent& pointer) { OnDragEnd(pointer); });
    _view->OnPlayClick.Connect(_visit, [this] { TryEnterLevel(); });
    _view->OnLeftClick.Connect(_visit, [this] { OnLeftClick(); });
    _view->OnRightClick.Connect(_visit, [this] { OnRightClick(); });
    // A month's name is written out with its year, so another language writes it again; one whose weeks start on
    // another day gives the months back, to be laid out afresh around the day chosen in them, and a win still to show.
    Localization::OnLanguageChanged().Connect(_visit, [this] {
        const DayOfWeek first = FirstDayOfWeek(Localization::CurrentLanguageCode());
        for (CalendarMonthInfo& info : _months) {
            if (!info.HasViews) continue;
            // The first weekday decides which cell each day falls in, so a change there needs a
            // new layout; otherwise only the written month name differs.
            if (info.Node.Bot->FirstWeekDay() != first) {
                LayOutAfresh(info, true);
            } else {
                info.Node.Bot->SetDate(_calendar.GetMonthDateText(info.Date));
            }
        }
        // A month laid out afresh shows its chosen day again once it is active.
        if (_lastSelectedView && _lastSelectedView->LevelDate != DateTime()) ShowChosenDay(*_lastSelectedView);
    });
    _calendar.OnUpdate.Connect(_visit, [this] { OnNewDay(); });
    // A heart that comes back, or one spent elsewhere, turns the cost's tag while the calendar stays open.
    // It turns as they land in the pill, not as they are granted.
    const auto turnCost = [this] {
        // Compares the shortage last shown with the present one, so the button is refreshed when
        // the two differ and not on every tick.
        if (_lastSelectedView && _shownShort != !_energy.IsEnoughShownEnergy()) RefreshPlayButton(_lastSelectedView);
    };
    _time.OnEverySecond.Connect(_visit, turnCost);
    _energy.OnShownChange.Connect(_visit, turnCost);
}

/// Gives the month's views back, to be laid out again by the next frame; a win still to show keeps its day.
void CalendarState::LayOutAfresh(CalendarMonthInfo& info, bool keepsChoice) {
    // Read before ReleaseMonth, which resets the selection and the animation flag. A selected
    // index of 6 is kept as day 7, and InitMonthView turns it back into 6. Without a choice to
    // keep, 0 lets InitMonthView pick the day again.
    const int chosenDay = keepsChoice || info.NeedAnimate ? info.SelectedIndex + 1 : 0;
    const bool needAnimate = info.NeedAnimate;
    ReleaseMonth(info);
    info.ForceSelectLevelNumber = chosenDay;
    info.NeedAnimate = needAnimate;
}

/// At midnight today moves on under the open calendar: the new day opens, and a choice of the day that has just
/// ended follows it, since that day is no longer free.
void CalendarState::OnNewDay() {
    if (_calendar.CalendarUnlocked()) _playerData.UpdateLastSeenCalendarDay(_calendar.GetCurrentDay());
    _calendar.SetInformer();
    const int yesterday = _calendar.GetCurrentDay() - 1;
    for (CalendarMonthInfo& info : _months) {
        // Months without views need nothing here: InitMonthView reads the current day when they
        // next come into reach.
        if (!info.HasViews) continue;
        // In a month that starts on 1 May, index 6 is 7 May. When today becomes 8 May that choice
        // is dropped, and the new layout picks the latest day not completed, which is 8 May unless
        // it is already done.
        const bool choseYesterday = info.Date.AddDays(info.SelectedIndex).DayNumber() == yesterday;
        LayOutAfresh(info, !choseYesterday);
    }
}

void CalendarState::Update() {
    if (!_inState || !_view || _months.IsEmpty()) return;
    // The resting place is the current month's page; a drag adds its distance on top. Changing
    // _currentMonthIndex is therefore enough to start a slide.
    const float target = _dragDelta + Step() * static_cast<float>(_currentMonthIndex);
    if (_viewOffset != target) {
        // Unscaled time keeps the slide's speed apart from the game's time scale. On a page 1200
        // wide, a frame of 0.02 s moves 1200 * 0.02 * 4 = 96 units, so a whole page takes a
        // quarter of a second.
        const float step = Step() * Time::UnscaledDeltaTime() * SlideScreensPerSecond;
        // Lands exactly on the target when it is within one step; otherwise the offset would
        // overshoot and swing around it, and the comparison above would never find them equal.
        _viewOffset =
            std::abs(target - _viewOffset) <= step ? target : _viewOffset + std::copysign(step, target - _viewOffset);
    }
    UpdateMonths();

    // Comes after UpdateMonths, as ActivateMonth sets the cell there once the month's levels are
    // loaded. Clearing the flag first makes the animation run once for a visit.
    if (_needWinAnimation && _cellToAnimate) {
        _needWinAnimation = false;
        _winAnimation.SetCalendarView(_cellToAnimate);
        _winAnimation.ShowCalendarAnimation();
    }
}

void CalendarState::UpdateMonths() {
    for (int index = 0; index < _months.Count(); ++index) {
        CalendarMonthInfo& info = _months[index];
        const float diff = info.XOffset - _viewOffset;
        // Strictly less than a page: at rest the neighbours stand a full page away, out of sight,
        // and are released.
        if (std::abs(diff) < Step()) {
            UpdateMonth(info, index == _currentMonthIndex, diff);
        } else {
            ReleaseMonth(info);
        }
    }
}

// Called each frame for a month in reach, and moves it on as far as its assets allow. Cells are
// drawn first, the cup and levels follow as they load, and clicks come last.
void CalendarState::UpdateMonth(CalendarMonthInfo& info, bool isCurrent, float diff) {
    if (!info.HasViews) {
        InitMonthView(info);
        // A month with no entry in the config gets no views, and nothing below can run without
        // them.
        if (!info.HasViews) return;
        info.InitialPlayButtonSet = false;
    }
    TrySetCup(info);
    TrySetLevels(info);
    // A month that slides away stops taking clicks at once but keeps its pictures until it is out
    // of reach. Clearing the flags lets it be activated again if it comes back.
    if (!isCurrent && info.IsActive) {
        ClearMonthCells(info, false);
        info.IsActive = false;
        info.InitialPlayButtonSet = false;
    }
    // While levels are still loading, the play button is set once for the selected day, so that it
    // does not go on showing the month left behind. It is refreshed again when the month is
    // activated.
    if (isCurrent && !info.MonthDataSet && !info.InitialPlayButtonSet) {
        RefreshPlayButton(SelectedCell(info));
        info.InitialPlayButtonSet = true;
    }
    // Handlers are connected only when every day has its level, and just once for each time the
    // month becomes current.
    if (isCurrent && !info.IsActive && info.MonthDataSet) {
        ActivateMonth(info);
        RefreshPlayButton(SelectedCell(info));
        info.IsActive = true;
    }
    info.Node.Top->Self().SetLocalPosition({diff, 0});
    info.Node.Bot->Self().SetLocalPosition({diff, 0});
}

/// A month that has moved out of reach gives its views back.
void CalendarState::ReleaseMonth(CalendarMonthInfo& info) {
    if (info.IsActive) {
        ClearMonthCells(info, false);
        info.IsActive = false;
        info.InitialPlayButtonSet = false;
    }
    if (!info.HasViews) return;
    // Events and cells are cleared while the node still belongs to the month, since ReturnNode may
    // hand it to another one in the same frame.
    ClearMonthCells(info, true);
    info.Node.Top->RewardsProgress->HideAllViews();
    ReturnNode(info.Node);
    // Keeps the month's identity and its place in the strip and sets the rest back to defaults.
    // The node, the selection, the forced day and the loaded flags are all dropped; LayOutAfresh
    // restores the ones it needs.
    const CalendarMonthInfo kept{.Date = info.Date,
                                 .XOffset = info.XOffset,
                                 .InitialPlayButtonSet = info.InitialPlayButtonSet,
                                 .MonthID = info.MonthID};
    info = kept;
}

// Takes a node and draws everything that needs no level asset. The node may have shown another
// month, so every cell is either cleared and hidden or set up from scratch.
void CalendarState::InitMonthView(CalendarMonthInfo& info) {
    const MonthConfigData* config = _calendar.GetMonth(info.Date);
    if (!config) return;
    info.Node = TakeNode();
    info.MonthConfigData = *config;
    info.HasViews = true;

    TopCalendarView& top = *info.Node.Top;
    BotCalendarView& bot = *info.Node.Bot;
    bot.SetDate(_calendar.GetMonthDateText(info.Date));
    bot.SetFirstWeekDay(FirstDayOfWeek(Localization::CurrentLanguageCode()));
    const int first = FirstWeekDay(info.Date);
    const int days = DateTime::DaysInMonth(info.Date.Year(), info.Date.Month());
    top.RewardsProgress->SetCompletionSizes(CalendarLevelsProvider::SmallGiftDays,
                                            CalendarLevelsProvider::MediumGiftDays);
    // The month's gifts as the claim window opens them.
    for (int gift = 0; gift < CalendarRewardsProgressView::GiftCount; ++gift) {
        top.RewardsProgress->SetGiftPicture(gift, _claimReward.GiftIcon(static_cast<GiftSize>(gift)));
    }
    const int completed = _calendar.CountCompletedDays(days, info.Date);
    bot.SetMonthProgress(completed, days);
    // Rounds up to whole weeks. With 7 columns, 31 days starting at column 5 give (5 + 31 + 6) / 7
    // = 6 rows, while starting at column 4 they give 41 / 7 = 5.
    bot.SetWeeks((first + days + BotCalendarView::Columns - 1) / BotCalendarView::Columns);
    top.SetCupView({});
    top.SetCupFill(completed, days);

    info.MonthCellStart = first;
    // The month's cells are the half-open range from MonthCellStart to this value. TrySetLevels,
    // ActivateMonth and SelectedCell all rely on it.
    info.MonthCellEndPlusOne = first + days;
    for (int cell = 0; cell < bot.DayCells.Count(); ++cell) {
        if (cell >= first && cell < first + days) continue;
        bot.DayCells[cell]->Clear();
        bot.DayCells[cell]->SetWholeViewVisible(false);
    }

    const int today = _calendar.GetCurrentDay();
    const HashSet<int>& completedDays = _playerData.Model().CompletedCalendarDays;
    info.LastIncompleteLevelIndex = -1;
    for (int index = 0; index < days; ++index) {
        const DateTime date = info.Date.AddDays(index);
        const int day = date.DayNumber();
        // Days are visited in order, so the last match stays. If today is the 10th and only the
        // 9th and 10th are completed, this ends as 7, the 8th. It stays -1 when no past day is
        // open or the whole month lies ahead.
        if (day <= today && !completedDays.Contains(day)) info.LastIncompleteLevelIndex = index;

        DayCellView& cell = *bot.DayCells[first + index];
        cell.Clear();
        cell.LevelIndex = index;
        // Today and the days before it can be played. ActivateMonth reads this to choose between
        // selecting the day and telling when it opens.
        cell.LevelIsPlayable = day <= today;
        cell.IsCompleted = completedDays.Contains(day);
        cell.LevelDate = date;
        cell.IsBought = day == today;
        cell.IsLocked = !_calendar.CalendarUnlocked();
        cell.PlaysByAd = _configs.CalendarConfig->Price.Is<AdPrice>();
        cell.SetDate(index + 1);
        cell.SetWholeViewVisible(true);
        cell.HasProgress = false;
        cell.ToggleTmpIcon(false);
        cell.ToggleLevelIcon(false);
        cell.SetTextActive(true);
        cell.SetSelectedState(false);
        cell.SetFill(0);
        cell.SetProgressObjectsState(false);
    }

    const List<bool>* claimed = _calendar.GetClaimData(info.MonthID);
    top.RewardsProgress->SetFill(days, completed, false);
    // There are no flags before the first claim of the month, so an empty list stands in for them.
    // The last argument is false here and true where ActivateMonth plays the win.
    top.RewardsProgress->SetGifts(days, completed, claimed ? *claimed : List<bool>(), false);
    if (info.ForceSelectLevelNumber > 0) {
        info.SelectedIndex = info.ForceSelectLevelNumber - 1;
    } else {
        // Turns -1, for no open day, into the first day, so a month with views has a valid
        // selection.
        info.SelectedIndex = std::max(info.LastIncompleteLevelIndex, 0);
    }
}

// Asked again each frame until the icon is set. An unloaded asset gets a load started, and a later
// frame picks the icon up from memory; while it loads, nothing is done.
void CalendarState::TrySetCup(CalendarMonthInfo& info) {
    if (info.CupViewSet) return;
    const std::string& key = info.MonthConfigData.CupView;
    switch (_assets.GetAssetState(key)) {
        case AssetState::Loaded:
            info.Node.Top->SetCupView(_assets.GetFromMemory<CupViewData>(key)->CupIcon);
            info.CupViewSet = true;
            break;
        case AssetState::Unloaded:
            if (_assets.HasKey(key)) PromiseExtensions::Forget(_assets.Load<CupViewData>(key));
            break;
        default: break;
    }
}

void CalendarState::TrySetLevels(CalendarMonthInfo& info) {
    if (info.MonthDataSet) return;
    const Ref<MonthLevelsData> month = _calendar.GetMonthAsset(info.Date);
    // The month's own asset may not be loaded yet; the cells then stay as InitMonthView drew them,
    // and the next frame asks again.
    if (!month) return;
    const BotCalendarView& bot = *info.Node.Bot;
    bool isComplete = true;
    for (int cell = info.MonthCellStart; cell < info.MonthCellEndPlusOne; ++cell) {
        DayCellView& day = *bot.DayCells[cell];
        // Days that are already filled are skipped, so the levels may arrive in any order and each
        // cell is drawn once.
        if (day.LevelLoaded) continue;
        day.LevelId = month->Levels.GetOr(cell - info.MonthCellStart);
        switch (_assets.GetAssetState(day.LevelId)) {
            case AssetState::Loaded:
                FillDayCell(day);
                day.LevelLoaded = true;
                break;
            case AssetState::Unloaded:
                // One day without its level keeps the whole month from counting as set, and so
                // from being activated.
                isComplete = false;
                if (_assets.HasKey(day.LevelId)) PromiseExtensions::Forget(_assets.Load<LevelData>(day.LevelId));
                break;
            default: isComplete = false;
        }
    }
    info.MonthDataSet = isComplete;
}

// The level has to be in memory already, as it is used without a check; TrySetLevels calls this
// only for a loaded one.
void CalendarState::FillDayCell(DayCellView& cell) {
    const Ref<LevelData> level = _assets.GetFromMemory<LevelData>(cell.LevelId);
    const Ref<LevelProgress> progress = _playerData.Model().CalendarLevelProgress.GetOr(cell.LevelId);
    const bool hasProgress = progress != nullptr;
    const bool completed = _playerData.Model().CompletedCalendarDays.Contains(cell.LevelDate.DayNumber());
    const float fill = hasProgress ? LevelUtilsProvider::GetFillFromProgress(*progress) : 0;
    const Vector2 size =
        PositionExtensions::GetSpriteData(*level, {ReferencePictureSize, ReferencePictureSize}).MainPictureSize;
    // The reference size is that of the picture on a cell of 80: the cell here is larger.
    const float scale = (DayCellView::Size - 36) / ReferencePictureSize;

    cell.HasProgress = hasProgress;
    cell.ToggleTmpIcon(false);
    // The finished picture shows only when no progress is saved. A completed day that is being
    // played again shows that progress instead, and its number stays hidden either way.
    cell.ToggleLevelIcon(completed && cell.LevelIsPlayable && !hasProgress);
    cell.SetLevelIcon(level->MainSprite);
    cell.UpdateSize(size * scale);
    cell.SetTextActive(!(completed && cell.LevelIsPlayable));
    cell.SetSelectedState(false);
    cell.SetFill(fill);
    cell.SetProgressObjectsState(hasProgress);
}

void CalendarState::ActivateMonth(CalendarMonthInfo& info) {
    info.Node.Top->RewardsProgress->OnGiftClick.Connect(_visit, "gift click", [this](int gift) { OnGiftClick(gift); });
    info.Node.Top->OnCupClick.Connect(_visit, "cup click", [this] { OnCupClick(); });
    const BotCalendarView& bot = *info.Node.Bot;
    for (int cell = info.MonthCellStart; cell < info.MonthCellEndPlusOne; ++cell) {
        DayCellView& day = *bot.DayCells[cell];
        day.SetSelectedState(false);
        // Removes handlers left on the cell before connecting a new one, so that one tap does not
        // act twice.
        day.ClearEvents();
        if (day.LevelIsPlayable) {
            day.OnClick.Connect(_visit, "click", [this](Handle<DayCellView> clicked) { OnDayClick(clicked); });
        } else {
            day.OnClick.Connect(_visit, "ahead click",
                                [this](Handle<DayCellView> clicked) { OnAheadDayClick(clicked); });
        }
    }
    const Handle<DayCellView> selected = SelectedCell(info);
    selected->SetSelectedState(true);
    // The win is played only if the forced day is still the selected one: a forced number of 7
    // needs a selected index of 6.
    if (info.ForceSelectLevelNumber != info.SelectedIndex + 1 || !info.NeedAnimate) return;

    // Cleared so that leaving the month and coming back does not play the win again.
    info.NeedAnimate = false;
    const int days = info.MonthCellEndPlusOne - info.MonthCellStart;
    const List<bool>* claimed = _calendar.GetClaimData(info.MonthID);
    const int completed = _calendar.CountCompletedDays(days, info.Date);
    info.Node.Top->RewardsProgress->SetFill(days, completed, true);
    info.Node.Top->RewardsProgress->SetGifts(days, completed, claimed ? *claimed : List<bool>(), true);
    info.Node.Top->RewardsProgress->ShowFillCompletion(days, completed, claimed ? *claimed : List<bool>());
    selected->ShowCompletionFirstPart();
    // Update finds this cell later in the same frame and passes it to _winAnimation, which carries
    // on from the first part shown here.
    _cellToAnimate = selected;
}

// With clearAll the cells are emptied for the node's next month; without it they lose only their
// handlers and go on showing their days.
void CalendarState::ClearMonthCells(CalendarMonthInfo& info, bool clearAll) {
    if (!info.HasViews) return;
    info.Node.Top->RewardsProgress->OnGiftClick.Disconnect(_visit);
    info.Node.Top->OnCupClick.Disconnect(_visit);
    for (const Handle<DayCellView>& cell : info.Node.Bot->DayCells) {
        if (clearAll) {
            cell->Clear();
        } else {
            cell->ClearEvents();
        }
    }
}

Handle<DayCellView> CalendarState::SelectedCell(const CalendarMonthInfo& info) const {
    if (!info.HasViews) return nullptr;
    // Keeps the index within the month: with cells 5 to 35, a selected index of 40 gives 45 and is
    // brought back to 35. The inner max keeps the upper bound from falling below the lower one,
    // which std::clamp does not allow.
    const int cell = std::clamp(info.MonthCellStart + info.SelectedIndex, info.MonthCellStart,
                                std::max(info.MonthCellStart, info.MonthCellEndPlusOne - 1));
    return info.Node.Bot->DayCells[cell];
}

void CalendarState::OnDayClick(Handle<DayCellView> cell) {
    CalendarMonthInfo& info = Current();
    // The old day is deselected before the index changes, since SelectedCell finds it through that
    // index.
    if (const Handle<DayCellView> previous = SelectedCell(info)) {
        previous->StopAnim();
        previous->SetSelectedState(false);
    }
    info.SelectedIndex = cell->LevelIndex;
    cell->StopAnim();
    cell->SetSelectedState(true);
    RefreshPlayButton(cell);
}

void CalendarState::OnAheadDayClick(Handle<DayCellView> cell) {
    cell->Shake();
    ShowTip(cell->Self(), Format(Localization::Translate("calendar.opens_on"), _calendar.GetDateText(cell->LevelDate)));
}

void CalendarState::OnCupClick() {
    const CalendarMonthInfo& info = Current();
    if (!info.HasViews) return;
    const int days = info.MonthCellEndPlusOne - info.MonthCellStart;
    // The page's title stands close over the cup: its tip opens beside it, over the gifts' bar, within the cup's card,
    // clear of the title above and of the days under the gifts that open them.
    if (const auto window = _scene.TryGetObject<FloatingTextWindow>())
        window->ShowTipBeside(*info.Node.Top->CupRect, Localization::TranslateCount("calendar.cup_goal", days),
                              FloatingTextWindow::ScaleFor(Theme::Body.Size),
                              TipRoom::OnScreen(info.Node.Top->RewardsProgress->Thresholds()).Max().y,
                              TipRoom::OnScreen(info.Node.Top->Self()).Max().y);
}

void CalendarState::ShowTip(Node& over, std::string_view text) {
    if (const auto window = _scene.TryGetObject<FloatingTextWindow>())
        window->ShowTipAt(over, text, FloatingTextWindow::ScaleFor(Theme::Body.Size));
}

// A month on the device is open to move to, one that can be fetched is marked for download, and
// the rest are disabled. The arrows and GoToMonth use the same answer, so they agree.
CalendarIndexData CalendarState::WithState(CalendarIndexData month) const {
    if (!month.Valid) {
        month.State = CalendarButtonState::Disabled;
    } else if (_calendar.IsMonthLoaded(month.ID)) {
        month.State = CalendarButtonState::Active;
    } else {
        month.State =
            _calendar.CanLoadRemoteMonth(month.ID) ? CalendarButtonState::NeedDownload : CalendarButtonState::Disabled;
    }
    return month;
}

void CalendarState::OnLeftClick() {
    if (!_months.IsEmpty()) GoToMonth(WithState(_calendar.GetPrevMonth(Current().Date)));
}

void CalendarState::OnRightClick() {
    if (!_months.IsEmpty()) GoToMonth(WithState(_calendar.GetNextMonth(Current().Date)));
}

void CalendarState::GoToMonth(CalendarIndexData month) {
    // Only a disabled month is refused. One that needs a download can be moved to as well, and its
    // page then shows days without pictures.
    if (month.State == CalendarButtonState::Disabled) return;
    const int index = _months.FindIndex([&](const CalendarMonthInfo& info) { return info.Date == month.YearMonth; });
    if (index < 0) return;
    // Only the index changes here; Update slides the strip there from wherever it stands.
    _currentMonthIndex = index;
    RefreshArrows();
}

void CalendarState::RefreshArrows() {
    if (_months.IsEmpty()) return _view->SetButtonsState(CalendarButtonState::Disabled, CalendarButtonState::Disabled);
    const DateTime month = Current().Date;
    _view->SetButtonsState(WithState(_calendar.GetPrevMonth(month)).State,
                           WithState(_calendar.GetNextMonth(month)).State);
}

/// A drag mostly across, of some length, moves the months with the finger; letting go turns the page.
void CalendarState::OnDragPerformed(const PointerEvent& pointer) {
    // Positive when the finger moves left, which raises the offset and brings in the next month.
    const float dx = pointer.PressPosition.x - pointer.Position.x;
    const float dy = pointer.PressPosition.y - pointer.Position.y;
    if (!_dragging) {
        _dragDelta = 0;
        // Tested only until the drag begins, so the finger may later come back close to where it
        // was pressed without the page letting go.
        _dragging = std::abs(dx) >= DragStartDistance && std::abs(dx) > std::abs(dy);
        if (!_dragging) return;
    }
    const float pixels = _view->Root->WorldRect().Width();
    // Converts from the pointer's scale to the view's. With a page of 1200 units drawn 600 wide, a
    // move of 100 becomes 200 units.
    _dragDelta = pixels > 0 ? dx * Step() / pixels : 0;
}

void CalendarState::OnDragEnd(const PointerEvent& pointer) {
    if (_dragging) {
        // The direction alone decides, not the distance. If there is no month on that side the
        // index stays, and the strip slides back once the drag's share is cleared below.
        if (pointer.PressPosition.x - pointer.Position.x > 0) {
            OnRightClick();
        } else {
            OnLeftClick();
        }
    }
    _dragging = false;
    _dragDelta = 0;
}

void CalendarState::Exit() {
    _inState = false;
    _dragging = false;
    _dragDelta = 0;
    _achievementPlates.DisposePlateViews();
    _adWait.End();
    _checkingForAd = false;
    _lastSelectedView = nullptr;
    if (_view && !_months.IsEmpty()) {
        // Puts the strip at rest on the current month, so the closing tab shows one whole page and
        // not a slide cut short.
        _viewOffset = Step() * static_cast<float>(_currentMonthIndex);
        // Update does nothing outside the state, so the flag is raised just for this one pass,
        // which places the current month at the new offset.
        _inState = true;
        Update();
        _inState = false;
        for (int index = 0; index < _months.Count(); ++index) {
            CalendarMonthInfo& info = _months[index];
            if (index == _currentMonthIndex) {
                // The current page stays in view while the tab closes, but no longer takes clicks.
                // ClearView gives its node back afterwards.
                ClearMonthCells(info, false);
                info.IsActive = false;
            } else {
                ReleaseMonth(info);
            }
        }
    }
    ExitTab([this] {
        // The tab may have been entered again before this runs. Enter has by then cleared the old
        // visit, and clearing here would empty the new one.
        if (_inState) return;
        // Comes before the pools are drained, because it is what recycles the views into them.
        ClearView();
        // A month's views run to hundreds of nodes, which the next visit makes again: while other screens show, the
        // memory is theirs.
        ObjectPool::Drain(Template<TopCalendarView>::Default());
        ObjectPool::Drain(Template<BotCalendarView>::Default());
    });
}

}  // namespace Code
