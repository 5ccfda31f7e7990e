#pragma once

#include "engine/core/date_time.h"
#include "meta/rewards/achievement_item_view.h"
#include "meta/tab_state.h"

namespace Code {

class AchievementsController;
enum class MetaStateType;
class AchievementsInfoView;
class AssetProvider;
class BottomPanelView;
class CalendarGiftInfoView;
class CalendarLevelsProvider;
class ClaimRewardViewItem;
class ConfigsProvider;
class CurrencyProcessor;
class DailyCupItemView;
class DailyCupYearItemView;
class EventBadgeItemPopupView;
class EventBadgeItemView;
class EventBadgeYearItemView;
class EventsObserver;
class GameAssets;
class GameStateMachine;
class LeaguesEvent;
class PlayerDataController;
class PopupClickDetection;
class RewardViewController;
class RewardsView;
class ScriptableEventsFactory;
class TimeProvider;
struct AchievementProgress;
struct Badge;
struct BadgeRewardData;

/// The rewards tab: medals to claim stage by stage, a cup for each month of daily pictures, and the badges of events.
class RewardsState : public TabState, public IState, public ISegmentedState {
public:
    static constexpr std::string_view RewardPlace = "achievement";

    void Enter() override;
    void Exit() override;

    void RefreshInformers();
    std::string ShownSegment() const override;

private:
    void ClearViews();
    void SetAchievements();
    void SetupItem(const AchievementProgress& progress, const Ref<AchievementData>& data,
                   Handle<AchievementItemView> view, bool isCenter, bool resetSize);
    void ScrollToClaim();
    void SetDailyCups();
    Promise<> LoadCup(Handle<DailyCupItemView> cup, std::string key);
    void SetEventBadges(const Ref<LeaguesEvent>& leaguesEvent);
    void SetLeaguesBadges(const Ref<LeaguesEvent>& leaguesEvent);
    /// Adds to the badges' whole those of the game that the list does not show, such as a league's while none runs.
    Promise<> CountBadgesToCome();
    void ShowTallies();
    Promise<> DressLeagueBadge(Handle<EventBadgeItemView> view, std::string badgeId, std::string titleTerm,
                               Sprite silhouette, bool received);
    Promise<> DressWonBadge(Handle<EventBadgeItemView> view, std::string monthTerm, BadgeRewardData badge);

    void OnAchievementsClick();
    void OnDailyCupsTabClick();
    void OnEventBadgeClick();
    void BlockInput();
    void UnblockInput();
    void OnBackButton() override;
    void RecycleClaimViews();
    void OnBadgeClick(const Ref<Badge>& badge, const BadgeRewardData& badgeData);
    void OnCloseBadgePopupClick();
    void GoToCalendar(DateTime dateTime);
    void GoTo(MetaStateType tab);
    void HideInfo();

    // Claims, the info window and the gift bubble
    void OnClaimClick(Handle<AchievementItemView> view);
    void ClaimRewards(const std::string& achievementId);
    void ShowRewardView(const std::string& achievementId);
    void OnRewardContinueClick(const std::string& achievementId);
    void CloseRewardWindow();
    void HoldBackKeyForRewardWindow(bool isHeld);
    Promise<> AnimateClaimedCard(std::string achievementId);
    void ReInitItemView(const std::string& achievementId);
    void OnInfoClick(Handle<AchievementItemView> view);
    void OnCloseAchievementsInfoView();
    void OnGiftInfoClick(Handle<AchievementItemView> view);

    std::string MonthTerm(int month) const;

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    AchievementsController& _achievements = Inject();
    GameAssets& _gameAssets = Inject();
    CurrencyProcessor& _currency = Inject();
    AssetProvider& _assets = Inject();
    CalendarLevelsProvider& _calendar = Inject();
    RewardViewController& _rewardViews = Inject();
    GameStateMachine& _game = Inject();
    ScriptableEventsFactory& _factory = Inject();
    EventsObserver& _events = Inject();
    PopupClickDetection& _popupClicks = Inject();
    TimeProvider& _time = Inject();

    List<Handle<DailyCupYearItemView>> _yearsItemViews;
    List<Handle<DailyCupItemView>> _cupItemViews;
    List<Handle<AchievementItemView>> _achievementItemViews;
    Dictionary<std::string, Handle<AchievementItemView>> _achievementItemViewsMap;
    Dictionary<int, Handle<EventBadgeYearItemView>> _eventBadgesYearViews;
    List<Handle<EventBadgeItemView>> _eventBadgesItemViews;
    List<Handle<ClaimRewardViewItem>> _views;
    Dictionary<std::string, AchievementRewardData> _rewardsMap;
    Handle<RewardsView> _rewardsView;
    Handle<EventBadgeItemPopupView> _eventBadgeItemPopupView;
    Handle<EventBadgeYearItemView> _leaguesBadgeGroupView;
    Handle<AchievementsInfoView> _achievementsInfoView;
    Handle<AchievementsRewardView> _achievementsRewardView;
    Handle<CalendarGiftInfoView> _activeGiftInfoView;
    bool _isInState = false;
    int _popupId = 0;
    /// What the lists show as won, for the cards that head them: medals of all the stages, cups of the months shown,
    /// and badges of those shown and those still to come.
    struct Tallies {
        int Medals = 0;
        int AllMedals = 0;
        int Cups = 0;
        int AllCups = 0;
        int Badges = 0;
        int AllBadges = 0;
        HashSet<std::string> ListedBadges;
    } _tallies;
    /// Counts the tab's openings, so that a count that comes late knows whether its opening is still the one shown.
    int _visits = 0;
    bool _inputBlocked = false;
    bool _rewardWindowHoldsBackKey = false;
};

}  // namespace Code
