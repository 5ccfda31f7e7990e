/*
 * Runs the rewards tab: medals, the cups of each month, and event badges. Enter fills the view
 * section by section, adding to _tallies as it goes, and then connects the view's events to
 * _visit; Exit ends those links at once but leaves the cards in place until the tab has slid away.
 * Pictures arrive from asynchronous loads, which check _isInState after their wait and drop what
 * comes too late. Medals also fill _rewardsMap, from which the claim window takes its stage. Cards
 * come from pools, so their handlers must be taken off before they are reused.
 */
#include "meta/rewards/rewards_state.h"

#include "content/assets/asset_provider.h"
#include "content/assets/game_assets.h"
#include "content/configs/achievements_config.h"
#include "content/configs/calendar_levels_config.h"
#include "content/configs/configs_provider.h"
#include "content/data/badge.h"
#include "content/data/cup_view_data.h"
#include "engine/text/localization.h"
#include "events/achievements/achievement_progress.h"
#include "events/achievements/achievements_controller.h"
#include "events/events_observer.h"
#include "events/leagues/leagues_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/popup_click_detection.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "meta/badges/badges_button_view.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/rewards/rewards_view.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "scripted/scriptable_events_factory.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "ui/bars/bottom_buttons_state_provider.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/rewards/claim_reward_view_item.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/calendar_gift_info_view.h"

namespace Code {
namespace {

/// The label of every badge's record.
constexpr const char* BadgeLabel = "Badge";

}  // namespace

REGISTER_SERVICE(RewardsState);

void RewardsState::Enter() {
    EnterTab(BottomState::Rewards);
    // Exit puts off its clearing until the slide has ended, so cards of the last visit may still
    // be here.
    ClearViews();
    // Set before the loads below are begun, as each of them drops its result when the flag is
    // false.
    _isInState = true;

    _rewardsView = _scene.TryGetObject<RewardsView>();
    _eventBadgeItemPopupView = _scene.TryGetObject<EventBadgeItemPopupView>();
    if (!_rewardsView) return;
    if (_eventBadgeItemPopupView) {
        _eventBadgeItemPopupView->OnCloseButtonClickEvent.Connect(_visit, [this] { OnCloseBadgePopupClick(); });
    }

    const AchievementsConfig& config = *_configs.AchievementsConfig;
    const bool achievementsUnlocked = _achievements.CheckCondition();
    // The number of levels still to win before medals open: a condition of 20 levels with 13
    // completed gives 7. It is 0 when they are open or no condition is set.
    const int lockedCount = achievementsUnlocked || !config.Condition
                                ? 0
                                : config.Condition->LevelsCompleted - _playerData.Model().NonRestartCompleteCount;

    const auto leagues = _events.Running<LeaguesEvent>();
    const Ref<LeaguesEvent> leaguesEvent = leagues.IsEmpty() ? nullptr : leagues[0];
    // A running leagues event opens the badges by itself. Without one, a won leagues badge doesn't
    // count, because SetEventBadges would have no place to show it.
    const bool badgesUnlocked =
        leaguesEvent || _playerData.Model().GainedBadges.Any([](const auto& badge) { return !badge.IsLeaguesBadge; });

    _rewardsView->Initialize(config.IsTabVisible ? RewardsViewState::Achievements : RewardsViewState::DailyCups,
                             lockedCount, achievementsUnlocked, badgesUnlocked);
    // The methods that fill the sections only add to the tallies, so the counts start from zero on
    // each visit.
    _tallies = {};
    // A new number lets CountBadgesToCome see that its answer belongs to an earlier visit.
    ++_visits;
    if (config.IsTabVisible) SetAchievements();
    SetDailyCups();
    SetEventBadges(leaguesEvent);
    ShowTallies();
    // The tallies shown above hold only the badges listed so far; this one asks for the full set
    // and shows the tallies again when it has come.
    CountBadgesToCome();
    _rewardsView->SetButtons(config.IsTabVisible);
    _rewardsView->Enable();

    // These handlers hang on _visit, which Exit ends, so coming back to the tab doesn't connect
    // them twice.
    _rewardsView->OnAchievementsClick.Connect(_visit, [this] { OnAchievementsClick(); });
    _rewardsView->OnDailyCupsClick.Connect(_visit, [this] { OnDailyCupsTabClick(); });
    _rewardsView->OnEventBadgesClick.Connect(_visit, [this] { OnEventBadgeClick(); });
    _rewardsView->OnCupsGoClick.Connect(_visit, [this] { GoTo(MetaStateType::Calendar); });
    _rewardsView->OnBadgesGoClick.Connect(_visit, [this] { GoTo(MetaStateType::Gallery); });
    RefreshInformers();
}

void RewardsState::Exit() {
    // The tab may be left in the middle of a claim. Without this the bottom bar would stay locked
    // and the back key held.
    UnblockInput();
    HoldBackKeyForRewardWindow(false);
    RecycleClaimViews();
    HideInfo();
    if (_popupId != 0) PopupClickDetection::Remove(std::exchange(_popupId, 0));
    if (_eventBadgeItemPopupView && _eventBadgeItemPopupView->IsEnabled()) OnCloseBadgePopupClick();
    // ClearViews takes the handlers off medals and cups but not off badges, so it is done here,
    // before the badges can go back to the pool.
    for (const auto& badge : _eventBadgesItemViews) badge->OnClickEvent.Disconnect(this);

    _visit.End();
    // Unlike the other tabs, it waits for its slide even when the menu is left for a level.
    const Handle<RewardsView> view = _rewardsView;
    if (view) {
        _pendingClear.Start(this, false, [this, view] {
            ClearViews();
            view->Clear();
            view->Disable();
            RewardsView::DrainPools();
        });
    }
    // From here on, loads that finish late leave the cards alone.
    _isInState = false;
}

// Handlers come off before the cards are recycled, since a card taken from the pool again would
// otherwise still call this state. Cups and badges go back before the year groups they were
// spawned from.
void RewardsState::ClearViews() {
    for (const auto& card : _achievementItemViews) {
        card->OnGiftClick.Disconnect(this);
        card->OnInfoClick.Disconnect(this);
        card->OnClaimClick.Disconnect(this);
        card->KillTweens();
    }
    ObjectPool::RecycleAll(_achievementItemViews);
    _achievementItemViewsMap.Clear();
    for (const auto& cup : _cupItemViews) cup->OnClick.Disconnect(this);
    ObjectPool::RecycleAll(_cupItemViews);
    ObjectPool::RecycleAll(_yearsItemViews);
    ObjectPool::RecycleAll(_eventBadgesItemViews);
    for (const auto& [year, group] : _eventBadgesYearViews) ObjectPool::Recycle(group);
    _eventBadgesYearViews.Clear();
    if (_leaguesBadgeGroupView) ObjectPool::Recycle(std::exchange(_leaguesBadgeGroupView, nullptr));
}

// Medals

void RewardsState::SetAchievements() {
    const AchievementsConfig& config = *_configs.AchievementsConfig;
    const auto& saved = _playerData.Model().AchievementsProgress;
    int column = 0;
    for (const std::string& id : config.Achievements) {
        const Ref<AchievementData> data = _gameAssets.Achievements.GetOr(id);
        // A medal without data or stages, or one whose show condition isn't met, takes no column
        // and isn't counted in the tallies.
        if (!data || data->Stages.IsEmpty()) continue;
        if (!ScriptableEventsExtensions::CheckCondition(data->ShowCondition, _factory)) continue;

        const Handle<AchievementItemView> card = _rewardsView->SpawnAchievement();
        // True for the first two columns and false for the third: cards 0 to 5 get true, true,
        // false, true, true, false.
        const bool isCenter = column != 2;
        column = (column + 1) % 3;
        // Each stage is a medal of its own, so a card with three stages adds three to the total.
        _tallies.AllMedals += data->Stages.Count();
        card->ShowMedalsWon(0, data->Stages.Count());
        if (const Ref<AchievementProgress> progress = saved.GetOr(id)) {
            // Saved progress may name more stages than the data now has: 5 completed out of 3
            // count as 3.
            _tallies.Medals += std::clamp(progress->CompletedStages, 0, data->Stages.Count());
            SetupItem(*progress, data, card, isCenter, true);
        } else {
            // Without saved progress the card shows its first stage, and no entry is made in
            // _rewardsMap, as there is nothing to claim.
            card->SetupNoProgress(id, data->Stages[0], data->SpriteRefs.GetOr(0),
                                  config.VisualData.IsEmpty() ? Sprite() : config.VisualData[0].GiftBoxIcon, isCenter,
                                  data->Name);
        }
        card->OnGiftClick.Connect(this, &RewardsState::OnGiftInfoClick);
        card->OnInfoClick.Connect(this, &RewardsState::OnInfoClick);
        card->OnClaimClick.Connect(this, &RewardsState::OnClaimClick);
        _achievementItemViews.Add(card);
        _achievementItemViewsMap.Set(id, card);
    }
    const auto bar = _scene.TryGetObject<BottomPanelView>();
    _rewardsView->RebuildAchievements(bar ? bar->GetBottomHeight() : 0);
    // Comes after the rebuild, because it measures where the cards stand.
    ScrollToClaim();
}

// Works out which stage a card shows from the last index claimed and the count completed. With
// three stages, -1 and 0 show stage 0 with nothing to claim; 0 and 2 give stage 1, ready to claim;
// 2 and 3 give stage 2, claimed and completed. The first claim, the dressing after a payment and
// the opening of the tab all rest on the entry it leaves in _rewardsMap.
void RewardsState::SetupItem(const AchievementProgress& progress, const Ref<AchievementData>& data,
                             Handle<AchievementItemView> view, bool isCenter, bool resetSize) {
    const int stages = data->Stages.Count();
    const int last = progress.LastClaimedRewards;
    const int completedStages = progress.CompletedStages;
    const int stageIndex = std::clamp(last + 1, 0, stages - 1);
    // True when no completed stage waits for its claim, which includes a card where none is
    // completed yet.
    const bool claimed = last + 1 >= completedStages;
    const bool completed = claimed && completedStages >= stages;
    const AchievementStage& shown =
        claimed && completedStages < stages ? data->Stages[completedStages] : data->Stages[stageIndex];
    const auto& visuals = _configs.AchievementsConfig->VisualData;

    // The icon is that of the last stage claimed; before any claim, -1 is clamped to 0 and the
    // first icon stands in.
    view->Setup(data->id, data->Stages[stageIndex], data->SpriteRefs.GetOr(std::clamp(last, 0, stages - 1)),
                visuals.HasIndex(stageIndex) ? visuals[stageIndex].GiftBoxIcon : Sprite(), completed, progress.Progress,
                isCenter, shown.Required, claimed, last >= 0, data->Name);
    view->ShowMedalsWon(std::clamp(completedStages, 0, stages), stages);
    if (resetSize) view->Self().SetLocalScale(1);
    _rewardsMap.Set(data->id, AchievementRewardData{data, stageIndex});
}

/// Brings the first card with a claim into view, unless one is in view already. It scrolls no further than needed
/// for that card to be seen whole.
void RewardsState::ScrollToClaim() {
    Node& content = *_rewardsView->AchievementsContent;
    // Measured from the top position, where the part in view runs from 0 to the height of the
    // viewport.
    content.SetAnchoredY(0);
    const float viewport = _rewardsView->AchievementsScrollView().Height();
    // The local height of the content's upper edge: 1000 high with a pivot of 0.5 gives 500, and
    // with a pivot of 1 gives 0. Distances below are counted downwards from it.
    const float contentTop = content.Height() * (1 - content.Pivot().y);
    const Handle<AchievementItemView>* hidden = nullptr;
    float hiddenBottom = 0;
    for (const Handle<AchievementItemView>& card : _achievementItemViews) {
        if (!card->CanClaim) continue;
        const Rect rect = card->Self().WorldRect();
        const float top = contentTop - content.InverseTransformPoint(rect.Max()).y;
        const float bottom = contentTop - content.InverseTransformPoint(rect.Min).y;
        // One claim already seen whole is enough, and the content stays at the top.
        if (top >= 0 && bottom <= viewport) return;
        // Only the first hidden card is kept, but the loop goes on, as a later card may be in
        // view.
        if (!hidden) {
            hidden = &card;
            hiddenBottom = bottom;
        }
    }
    // Puts the card's lower edge at the bottom of the viewport: an edge at 1500 in a viewport of
    // 900 scrolls by 600. The content never moves below 0.
    if (hidden) content.SetAnchoredY(std::max(0.0f, hiddenBottom - viewport));
}

// Cups

void RewardsState::SetDailyCups() {
    const DateTime now = _time.GetDateTime();
    const auto& years = _configs.CalendarConfig->Years;
    // Years and months are walked from the end of their lists, so the last entry configured is
    // spawned first. Years that haven't begun are passed over.
    for (int y = years.Count() - 1; y >= 0; --y) {
        const YearLevelsData& year = years[y];
        if (year.Year > now.Year()) continue;
        const Handle<DailyCupYearItemView> group = _rewardsView->SpawnYear();
        group->SetYear(year.Year);
        _yearsItemViews.Add(group);

        int shown = 0;
        for (int m = year.Months.Count() - 1; m >= 0; --m) {
            const MonthConfigData& month = year.Months[m];
            // In March 2027, April 2027 hasn't begun, while December 2026 has, because every month
            // of a past year counts.
            const bool begun = year.Year < now.Year() || month.Month <= now.Month();
            if (!begun || !_assets.HasKey(month.CupView)) continue;
            const Handle<DailyCupItemView> cup = group->SpawnCup();
            _cupItemViews.Add(cup);
            LoadCup(cup, month.CupView);
            // The first day stands for the whole month, both when asking for its progress and as
            // what a tap on the cup hands to GoToCalendar.
            const DateTime first(year.Year, month.Month, 1);
            const MonthCompleteData progress = _calendar.GetMonthProgress(first);
            cup->Setup(_calendar.GetMonthNameTerm(month.Month, true), progress, first);
            ++_tallies.AllCups;
            // A month with a total of 0 would pass the comparison as 0 of 0, so it is kept from
            // counting as won.
            if (progress.Total > 0 && progress.Completed >= progress.Total) ++_tallies.Cups;
            cup->OnClick.Connect(this, &RewardsState::GoToCalendar);
            ++shown;
        }
        if (shown == 0) {
            // Taken out of the list before it is recycled, or ClearViews would hand the same group
            // to the pool a second time.
            _yearsItemViews.Remove(group);
            ObjectPool::Recycle(group);
        } else {
            group->Rebuild();
        }
    }
    const auto bar = _scene.TryGetObject<BottomPanelView>();
    _rewardsView->RebuildDailyCups(bar ? bar->GetBottomHeight() : 0);
}

// The key is copied, as the coroutine outlives the call. The load is bound to the cup's current
// use, because a recycled cup may by then stand for another month.
Promise<> RewardsState::LoadCup(Handle<DailyCupItemView> cup, std::string key) {
    const Ref<CupViewData> data = co_await _assets.Load<CupViewData>(key).While(cup->CurrentUse());
    if (_isInState && data) cup->SetIcon(data->CupIcon);
}

void RewardsState::GoToCalendar(DateTime dateTime) {
    // A default date means that no month was given, so the tap leads nowhere.
    if (dateTime == DateTime() || _inputBlocked) return;
    const auto payload = New<MetaStatePayload>();
    payload->Type = MetaStateType::Calendar;
    payload->CalendarStateData = New<CalendarStateData>();
    payload->CalendarStateData->SelectedMonth = dateTime;
    _game.Enter<MetaGameState>(payload);
}

void RewardsState::GoTo(MetaStateType tab) {
    if (_inputBlocked) return;
    const auto payload = New<MetaStatePayload>();
    payload->Type = tab;
    _game.Enter<MetaGameState>(payload);
}

// Badges

void RewardsState::SetEventBadges(const Ref<LeaguesEvent>& leaguesEvent) {
    if (leaguesEvent) SetLeaguesBadges(leaguesEvent);
    _rewardsView->ShowLeaguesHint(leaguesEvent != nullptr);
    for (const BadgeRewardData& badge : _playerData.Model().GainedBadges) {
        // Leagues badges have their own group, made by SetLeaguesBadges, and would be shown twice
        // here. A badge whose asset can't be had offline gets no card.
        if (badge.IsLeaguesBadge || !_assets.IsAssetAvailableOffline(badge.BadgeID)) continue;
        const DateTime date = DateTime::FromUnix(badge.Timestamp);
        // The first badge of a year makes its group, and later ones of that year join it, so the
        // groups follow the order of the saved badges.
        if (!_eventBadgesYearViews.ContainsKey(date.Year())) {
            const Handle<EventBadgeYearItemView> group = _rewardsView->SpawnEventBadgeYear();
            group->SetYear(date.Year());
            _eventBadgesYearViews.Set(date.Year(), group);
        }
        const Handle<EventBadgeYearItemView> group = _eventBadgesYearViews.At(date.Year());
        const Handle<EventBadgeItemView> view = group->SpawnBadge();
        _eventBadgesItemViews.Add(view);
        ++_tallies.Badges;
        ++_tallies.AllBadges;
        // Remembered so that CountBadgesToCome doesn't add this badge to the total again.
        _tallies.ListedBadges.Add(badge.BadgeID);
        group->Rebuild();
        view->OnClickEvent.Connect(this, &RewardsState::OnBadgeClick);
        DressWonBadge(view, MonthTerm(date.Month()), badge);
    }
    const auto bar = _scene.TryGetObject<BottomPanelView>();
    _rewardsView->RebuildEventBadges(bar ? bar->GetBottomHeight() : 0);
}

// Adds the badges that exist but have no card to the total. The set drops repeated keys: with 12
// different keys, 5 of them listed, the total grows by 7.
Promise<> RewardsState::CountBadgesToCome() {
    const int visit = _visits;
    HashSet<std::string> all;
    all.AddRange(co_await _assets.GetLocations({BadgeLabel}));
    // The tab may have been left, or left and entered again, during the wait. The flag alone would
    // miss the second case, in which _tallies already belongs to a new visit.
    if (!_isInState || visit != _visits || !_rewardsView) co_return;
    for (const std::string& key : all) {
        if (!_tallies.ListedBadges.Contains(key)) ++_tallies.AllBadges;
    }
    ShowTallies();
}

void RewardsState::ShowTallies() {
    _rewardsView->ShowTallies(_tallies.Medals, _tallies.AllMedals, _tallies.Cups, _tallies.AllCups, _tallies.Badges,
                              _tallies.AllBadges);
}

void RewardsState::SetLeaguesBadges(const Ref<LeaguesEvent>& leaguesEvent) {
    const LeaguesEventData& data = *leaguesEvent->Data;
    _leaguesBadgeGroupView = _rewardsView->SpawnEventBadgeYear();
    _leaguesBadgeGroupView->SetTitle(data.TitleTerm);
    const auto& gained = _playerData.Model().GainedBadges;
    for (const LeagueData& league : data.Leagues) {
        // Both the flag and the id must match, so an ordinary badge with the same id doesn't mark
        // the league as won.
        const bool received = gained.Any(
            [&](const BadgeRewardData& badge) { return badge.IsLeaguesBadge && badge.BadgeID == league.BadgeID; });
        const Handle<EventBadgeItemView> view = _leaguesBadgeGroupView->SpawnBadge();
        _eventBadgesItemViews.Add(view);
        if (received) ++_tallies.Badges;
        // Each league counts in the total, won or not; only those received count as won.
        ++_tallies.AllBadges;
        _tallies.ListedBadges.Add(league.BadgeID);
        DressLeagueBadge(view, league.BadgeID, data.BadgeTitleTerm, league.SilhouetteIcon, received);
    }
    _leaguesBadgeGroupView->Rebuild();
}

Promise<> RewardsState::DressLeagueBadge(Handle<EventBadgeItemView> view, std::string badgeId, std::string titleTerm,
                                         Sprite silhouette, bool received) {
    const Ref<Badge> badge = co_await _assets.Load<Badge>(badgeId).While(view->CurrentUse());
    if (!_isInState || !badge) co_return;
    // A league not yet won shows its silhouette in place of the badge's picture, under the same
    // name.
    view->Setup(titleTerm, badge->GetTerm(0), received ? badge->GetSprite(0) : silhouette, received);
}

// The badge is passed by value, so the coroutine has its own copy after the wait.
Promise<> RewardsState::DressWonBadge(Handle<EventBadgeItemView> view, std::string monthTerm, BadgeRewardData badge) {
    const Ref<Badge> asset = co_await _assets.Load<Badge>(badge.BadgeID).While(view->CurrentUse());
    if (_isInState && asset) view->Setup(monthTerm, asset, badge);
}

void RewardsState::OnBadgeClick(const Ref<Badge>& badge, const BadgeRewardData& badgeData) {
    if (!_eventBadgeItemPopupView || _inputBlocked) return;
    const DateTime date = DateTime::FromUnix(badgeData.Timestamp);
    const std::string dateText = Format("{0} {1}", Localization::Translate(MonthTerm(date.Month())), date.Year());
    // The tier picks both the name and the picture, so the two stay in step.
    const int tier = static_cast<int>(badgeData.Tier);
    _eventBadgeItemPopupView->Enable();
    _eventBadgeItemPopupView->Show();
    _eventBadgeItemPopupView->SetData(badge->GetTerm(tier), dateText, badge->GetSprite(tier));
}

void RewardsState::OnCloseBadgePopupClick() {
    const Handle<EventBadgeItemPopupView> popup = _eventBadgeItemPopupView;
    if (!popup) return;
    // The popup is held by the callback and disabled only once it has hidden.
    popup->Hide().Then(popup, [popup] { popup->Disable(); });
}

std::string RewardsState::MonthTerm(int month) const {
    return _calendar.GetMonthNameTerm(month, true);
}

// Sub-tabs, informers and input

std::string RewardsState::ShownSegment() const {
    const std::optional<RewardsViewState> shown = _rewardsView ? _rewardsView->ShownState() : std::nullopt;
    return shown ? EnumName(*shown) : "";
}

// No flag is cleared here: the mark on this tab follows the unclaimed medals, and goes when they
// are claimed, not when they are looked at.
void RewardsState::OnAchievementsClick() {
    RefreshInformers();
}

void RewardsState::OnDailyCupsTabClick() {
    _playerData.Model().HasUnseenCups = false;
    RefreshInformers();
}

void RewardsState::OnEventBadgeClick() {
    _playerData.Model().HasUnseenBadges = false;
    _playerData.Save();
    RefreshInformers();
}

void RewardsState::RefreshInformers() {
    if (!_rewardsView) return;
    const PlayerModel& model = _playerData.Model();
    _rewardsView->DailyCupsButton()->SetInformer(model.HasUnseenCups);
    _rewardsView->AchievementsButton()->SetInformer(_achievements.HasUnclaimedAchievements());
    _rewardsView->EventBadgesButton()->SetInformer(model.HasUnseenBadges);
}

// Three places are locked together: this state's own handlers, the view, and the switching of
// tabs. The lock is a flag and not a count, so one UnblockInput clears it however often it was
// set.
void RewardsState::BlockInput() {
    _inputBlocked = true;
    if (_rewardsView) _rewardsView->InputBlocked = true;
    if (const auto bar = _scene.TryGetObject<BottomPanelView>()) bar->LockTabSwitch();
}

void RewardsState::UnblockInput() {
    _inputBlocked = false;
    if (_rewardsView) _rewardsView->InputBlocked = false;
    if (const auto bar = _scene.TryGetObject<BottomPanelView>()) bar->UnlockTabSwitch();
}

/// A medal's window takes the back key as its button. An achievement's explanation, a won badge's window and a gift's
/// bubble go first, as their button or a tap beside them takes them away.
void RewardsState::OnBackButton() {
    if (_rewardWindowHoldsBackKey) {
        // With another popup over the reward window the key does nothing here. Either way it stops
        // at this branch and never reaches the steps for leaving the tab.
        if (!ExitViewMediator::IsPopupActiveOverHold() && _achievementsRewardView) {
            _achievementsRewardView->TakeBackKey();
        }
        return;
    }
    if (ExitViewMediator::IsPopupActive()) return;
    if (_achievementsInfoView) return OnCloseAchievementsInfoView();
    if (_eventBadgeItemPopupView && _eventBadgeItemPopupView->IsEnabled()) return OnCloseBadgePopupClick();
    if (_activeGiftInfoView) {
        // The bubble's click detector goes with it, and the id is set to 0 so that Exit doesn't
        // remove it again.
        if (_popupId != 0) PopupClickDetection::Remove(std::exchange(_popupId, 0));
        return HideInfo();
    }
    TabState::OnBackButton();
}

void RewardsState::RecycleClaimViews() {
    ObjectPool::RecycleAll(_views);
}

void RewardsState::HideInfo() {
    // The member is emptied first, so a second call while the bubble is still hiding does nothing,
    // and it goes back to the pool once.
    const Handle<CalendarGiftInfoView> bubble = std::exchange(_activeGiftInfoView, nullptr);
    if (!bubble) return;
    bubble->Hide(false).Then(bubble, [bubble] { ObjectPool::Recycle(bubble); });
}

}  // namespace Code
