#pragma once

#include "meta/calendar/calendar_levels_provider.h"
#include "meta/tab_state.h"
#include "states/game/meta_state_payload.h"

namespace Engine {
struct PointerEvent;
}

namespace Code {

class AchievementsPlatesController;
class AssetProvider;
class BankController;
class BotCalendarView;
class CalendarView;
class ClaimRewardViewController;
class CoinsAnimationController;
class CurrencyProcessor;
class DayCellView;
class EnergyController;
class LevelRestartController;
class LevelStartController;
class LevelWinAnimationController;
class RewardedAdsController;
class TopCalendarView;
class Ticket;
class TimeProvider;

/// The views of a month while it is near the screen.
struct CalendarViewNode {
    Handle<TopCalendarView> Top;
    Handle<BotCalendarView> Bot;
};

/// One month of the carousel, in the order of the configuration.
struct CalendarMonthInfo {
    bool HasViews = false;
    /// The current month, with its day cells wired.
    bool IsActive = false;
    DateTime Date;
    CalendarViewNode Node;
    float XOffset = 0;
    bool CupViewSet = false;
    /// Every day cell has its level.
    bool MonthDataSet = false;
    bool InitialPlayButtonSet = false;
    std::string MonthID;
    MonthConfigData MonthConfigData;
    int MonthCellStart = 0;
    int MonthCellEndPlusOne = 0;
    int LastIncompleteLevelIndex = -1;
    int SelectedIndex = 0;
    /// The day of the month to select on entry, 0 for none.
    int ForceSelectLevelNumber = 0;
    bool NeedAnimate = false;
};

/// The calendar tab: months side by side, moved by the arrows or a drag, a day to choose and play, and gifts to claim.
class CalendarState : public TabState, public IPayloadedState<Ref<CalendarStateData>>, public IUpdatable {
public:
    static constexpr float ReferencePictureSize = 80;

    void Enter(Ref<CalendarStateData> payload) override;
    void Exit() override;
    void Update() override;

    bool IsInState() const { return _inState; }
    int CurrentMonthIndex() const { return _currentMonthIndex; }

private:
    void ClearView();
    void CreateNodes();
    int FindTargetMonth(const CalendarStateData* payload);
    void BuildMonthInfos(const CalendarStateData* payload);
    void Subscribe();

    void UpdateMonths();
    void UpdateMonth(CalendarMonthInfo& info, bool isCurrent, float diff);
    void ReleaseMonth(CalendarMonthInfo& info);
    void LayOutAfresh(CalendarMonthInfo& info, bool keepsChoice);
    void OnNewDay();
    CalendarViewNode TakeNode();
    void ReturnNode(CalendarViewNode node);
    void InitMonthView(CalendarMonthInfo& info);
    void TrySetCup(CalendarMonthInfo& info);
    void TrySetLevels(CalendarMonthInfo& info);
    void FillDayCell(DayCellView& cell);
    void ActivateMonth(CalendarMonthInfo& info);
    void ClearMonthCells(CalendarMonthInfo& info, bool clearAll);
    Handle<DayCellView> SelectedCell(const CalendarMonthInfo& info) const;

    void OnDayClick(Handle<DayCellView> cell);
    /// A day still to come shakes and says when it opens; the cup says what fills it.
    void OnAheadDayClick(Handle<DayCellView> cell);
    void OnCupClick();
    void ShowTip(Node& over, std::string_view text);
    void OnLeftClick();
    void OnRightClick();
    void GoToMonth(CalendarIndexData month);
    void RefreshArrows();
    CalendarIndexData WithState(CalendarIndexData month) const;
    void OnDragPerformed(const PointerEvent& pointer);
    void OnDragEnd(const PointerEvent& pointer);

    void RefreshPlayButton(Handle<DayCellView> cell);
    void ShowChosenDay(const DayCellView& cell);
    void ProcessPlayButtonPrice();
    void OnRewardedReady();
    void TryEnterLevel();
    void PlayWithPrice(Ref<LevelStartData> startData);
    Promise<> PlayAfterAd(Ref<LevelStartData> startData);
    Vector2 AdButtonViewportPoint() const;
    bool WasPlayed(const DayCellView& cell) const;
    /// The hearts that starting `cell` takes.
    int PlayCost(const DayCellView& cell) const;

    void OnGiftClick(int index);
    void ClaimGift(int index, const CalendarMonthInfo& info);

    CalendarMonthInfo& Current() { return _months[_currentMonthIndex]; }
    float Step() const;

    CalendarLevelsProvider& _calendar = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    AssetProvider& _assets = Inject();
    CurrencyProcessor& _currency = Inject();
    LevelStartController& _levelStart = Inject();
    LevelRestartController& _levelRestart = Inject();
    EnergyController& _energy = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    BankController& _bank = Inject();
    ClaimRewardViewController& _claimReward = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    AchievementsPlatesController& _achievementPlates = Inject();
    LevelWinAnimationController& _winAnimation = Inject();
    TimeProvider& _time = Inject();

    Handle<CalendarView> _view;
    Handle<DayCellView> _cellToAnimate;
    bool _needWinAnimation = false;
    int _currentMonthIndex = 0;
    float _viewOffset = 0;
    List<CalendarMonthInfo> _months;
    List<CalendarViewNode> _freeNodes;
    bool _checkingForAd = false;
    bool _dragging = false;
    float _dragDelta = 0;
    Handle<DayCellView> _lastSelectedView;
    bool _needLevels = false;
    bool _sentOpp = false;
    /// Whether the cost's tag last said the player is short of hearts.
    bool _shownShort = false;
    bool _inState = false;
    Lifetime _adWait;
};

}  // namespace Code
