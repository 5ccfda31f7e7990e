/*
 * Runs a weekly league cycle against simulated rivals, as a state held in the saved record: Open
 * until the first level that brings points, Active until the end time, Finished until the result
 * has been seen, then Open again. AddEventPointsByLevel starts the cycle and adds points,
 * OnEverySecond ends it, and ShowCompleteView pays the rewards and moves the player along the
 * ladder through CompleteResult and OpenNextCycle. The bots controller works out the places. Until
 * Load has finished, _loading holds back points, the clock and the cleanup.
 */
#include "events/leagues/leagues_event.h"

#include "content/assets/asset_provider.h"
#include "content/configs/leagues_bot_names_config.h"
#include "content/configs/leagues_event_bot_config.h"
#include "engine/core/serialize.h"
#include "engine/render/screen.h"
#include "events/event_kinds.h"
#include "events/leagues/leagues_bots_controller.h"
#include "events/leagues/leagues_event_screens.h"
#include "events/leagues/leagues_utils.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "meta/meta_state_machine.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "sdks/analytics/economy_events.h"
#include "sdks/analytics/feature_events.h"
#include "states/level/win/level_end_controller.h"
#include "ui/rewards/claim_reward_view_controller.h"

namespace Code {
namespace {

/// A league's own badge, as first place pays it, and not a badge that a gift may hold.
bool IsLeaguesBadge(const Ref<ICurrency>& item) {
    return item.Is<BadgeReward>() && item.As<BadgeReward>()->IsLeaguesBadge;
}

}  // namespace

REGISTER_SUBTYPE(EventDataModel, LeaguesEventData);
REGISTER_EVENT_KIND(LeaguesEvent);

void LeaguesEvent::Initialize() {
    // Taken before the base call, so that it tells whether a record stood there beforehand; Load
    // uses it once, to report the start.
    _isNewRecord = !_playerData.Model().LeaguesEventsProgress.ContainsKey(RemoteID);
    TimedEvent::Initialize();
}

void LeaguesEvent::OnStarted() {
    _bots = _services.Resolve<LeaguesBotsController>(InstantiationPolicy::Transient);
    Load();
}

Promise<> LeaguesEvent::Load() {
    _loading = true;
    // A failed load of either config is swallowed, so the event still runs, only without making
    // new bots.
    co_await Promises::All({_assets.LoadSingleConfig<LeaguesBotNamesConfig>().Then(nullptr, [] {}),
                            _assets.LoadSingleConfig<LeaguesEventBotConfig>().Then(nullptr, [] {})})
        .While(_run);

    if (std::exchange(_isNewRecord, false)) Send(LeaguesAction::start_league);
    _bots->Setup([this] { return Progress(); }, Data);
    // Connected before the bots start, so that a place lost while the game was closed is reported
    // as a change.
    _bots->OnPlaceChanged.Connect(_run, [this] { OnPlaceChanged(); });
    _bots->Start();
    _levelEnd.OnAnimationsStart.Connect(_run, [this] { OnWinAnimationsStart(); });
    _levelEnd.OnCleanUp.Connect(_run, [this] { _screens.RemoveWinCard(); });

    _loading = false;
    // Run at once, now that _loading no longer holds it back, to end a cycle that ran out while
    // the game was closed.
    OnEverySecond();
    _playerData.Save();
    // BeginCleanup leaves the flag unset during loading, so a cleanup asked for meanwhile is
    // completed here.
    if (NeedToCleanup) CleanupComplete = true;
}

void LeaguesEvent::BeginCleanup() {
    if (!_loading) CleanupComplete = true;
}

// The record stays: it holds the player's league for the next run.
void LeaguesEvent::Dispose(bool) {
    TimedEvent::Dispose(false);
}

void LeaguesEvent::OnStopped() {
    if (_bots) _bots->Dispose();
    _screens.RemoveWinCard();
    _playerData.Save();
}

int LeaguesEvent::GetLevelReward(int tilesCount) const {
    const int tilesPerPoint = Data->LevelTilesPerPoint;
    // Rounds to the nearest point: at 10 tiles a point, 44 tiles give 4 and 45 give 5. Without a
    // rate the points are 0 before the clamp.
    const int points = tilesPerPoint > 0 ? (tilesCount + tilesPerPoint / 2) / tilesPerPoint : 0;
    return std::clamp(points, Data->MinPointsPerLevel, std::max(Data->MinPointsPerLevel, Data->MaxPointsPerLevel));
}

void LeaguesEvent::AddEventPointsByLevel(int tiles) {
    if (!HasProgress() || NeedToCleanup || _loading) return;
    LeaguesEventProgress& progress = *Progress();
    if (progress.Status == LeaguesEventStatus::Finished) return;
    const bool wasOpen = progress.Status == LeaguesEventStatus::Open;
    // The first gain of an open cycle starts it, and does so before the points are added, so that
    // the place kept below is the one among the new bots.
    const bool isLate = wasOpen && StartLeague();

    // Left for OnWinAnimationsStart, which hands the place and the points from before the gain to
    // the win card.
    _winPointsReceived = true;
    _prevWinPlace = progress.Place;
    const int before = progress.EventPoints;
    progress.EventPoints += GetLevelReward(tiles);
    progress.PrevSeenEventPoints = before;
    if (wasOpen) Send(LeaguesAction::activate_league, [isLate](auto& data) { data.IsLateEntry = isLate; });

    // The gain has to be in the record by now, as the bots controller ranks the player by the
    // record and not by the numbers passed.
    _bots->OnPlayerGotPoints(before, progress.EventPoints);
    RefreshCard();
    _playerData.Save();
}

std::pair<int, bool> LeaguesEvent::CycleEndFrom(DateTime now) const {
    const int restartHour = std::clamp(Data->RestartHour, 0, 23);
    DateTime restart = now;
    // Day 7 is needed for a restart day whose hour has passed: with a restart on Monday at 10:00,
    // Monday at 11:00 finds nothing before the next Monday.
    for (int day = 0; day <= 7; ++day) {
        const DateTime date = now.Date().AddDays(day);
        restart = date.AddSeconds(int64_t{restartHour} * SecondsPerHour);
        if (date.DayOfWeek() == Data->RestartDay && restart > now) break;
    }
    // Too short a cycle is joined to the next week: with a threshold of 24 hours, a start 22 hours
    // before the restart runs for 7 days and 22 hours.
    const bool isLate = restart - now < int64_t{Data->LateStartThresholdHours} * SecondsPerHour;
    return {static_cast<int>((isLate ? restart.AddDays(7) : restart).Unix()), isLate};
}

bool LeaguesEvent::StartLeague() {
    LeaguesEventProgress& progress = *Progress();
    const auto [end, isLate] = CycleEndFrom(_timeProvider.GetDateTime());
    progress.Status = LeaguesEventStatus::Active;
    progress.EndTimestamp = end;
    ++progress.TierCycleNumber;
    // Making the table sets the player's place for the first time, which is not reported as a
    // change, so the handler is off meanwhile. Status and end time are set before, because Start
    // does nothing unless the cycle is active, and the bots count up to that end.
    _bots->OnPlaceChanged.Disconnect(_run);
    _bots->Start();
    _bots->OnPlaceChanged.Connect(_run, [this] { OnPlaceChanged(); });
    return isLate;
}

int LeaguesEvent::EndTimestamp() const {
    const Ref<LeaguesEventProgress> progress = Progress();
    // An open cycle holds 0 here, so its end is worked out anew from the present time on each
    // call.
    if (progress && progress->EndTimestamp > 0) return progress->EndTimestamp;
    return CycleEndFrom(_timeProvider.GetDateTime()).first;
}

std::string LeaguesEvent::GetTimer() const {
    return NumberExtensions::ToTimer(std::max(0, EndTimestamp() - _timeProvider.GetTimeStamp()));
}

void LeaguesEvent::OnEverySecond() {
    if (_loading || !HasProgress()) return;
    LeaguesEventProgress& progress = *Progress();
    if (progress.Status == LeaguesEventStatus::Active && _timeProvider.GetTimeStamp() >= progress.EndTimestamp) {
        EndLeague();
    }
    // A cycle whose table never formed, as when its rivals' configs could not be read, has no place to pay or to move
    // by, and would wait for a claim that cannot come: it ends in its league, and the next one opens.
    if (progress.Status == LeaguesEventStatus::Finished && progress.Place < 1) OpenNextCycle(progress.CurrentLeague);
}

void LeaguesEvent::EndLeague() {
    LeaguesEventProgress& progress = *Progress();
    // The bots' last count can still move the player's place, so it comes before the place is
    // read.
    _bots->Finish();
    progress.Status = LeaguesEventStatus::Finished;
    const bool placed = progress.Place >= 1;
    const LeagueType next = placed ? GetLeagueAfterResult(progress.Place) : progress.CurrentLeague;
    Send(LeaguesAction::end_league, [&](LeaguesAnalyticsData& data) {
        data.Zone = placed ? GetLeagueZone(progress.Place) : LeaguesZone::safe_zone;
        data.NextLeague = next;
        data.CycleResult = GetCycleResult(progress.CurrentLeague, next);
    });
    RefreshCard();
    _playerData.Save();
}

const LeagueData& LeaguesEvent::GetCurrentLeagueData() const {
    return Data->Leagues[GetLeagueIndex(Progress()->CurrentLeague)];
}

int LeaguesEvent::GetLeagueIndex(LeagueType league) const {
    return LeaguesUtils::GetLeagueIndex(*Data, league);
}

LeaguesZone LeaguesEvent::GetLeagueZone(int place) const {
    const LeagueData& league = GetCurrentLeagueData();
    if (league.PromotionZone > 0 && place <= league.PromotionZone) return LeaguesZone::promotion_zone;
    if (IsCurrentLeagueProtected()) return LeaguesZone::safe_zone;
    // With 30 places and a demotion zone of 5, places 26 to 30 fall in it.
    if (league.DemotionZone > 0 && place > Data->PlayersPlaces - league.DemotionZone) return LeaguesZone::demotion_zone;
    return LeaguesZone::safe_zone;
}

LeagueType LeaguesEvent::GetLeagueAfterResult(int place) const {
    const int index = GetLeagueIndex(Progress()->CurrentLeague);
    const LeagueData& league = Data->Leagues[index];
    // The top league has nothing above it and the bottom one nothing below, so a place in those
    // zones keeps the league there.
    if (league.PromotionZone > 0 && place <= league.PromotionZone && index < Data->Leagues.Count() - 1) {
        return Data->Leagues[index + 1].Type;
    }
    if (league.DemotionZone > 0 && place > Data->PlayersPlaces - league.DemotionZone && index >= 1 &&
        !IsLeagueProtected(index)) {
        return Data->Leagues[index - 1].Type;
    }
    return league.Type;
}

LeaguesCycleResult LeaguesEvent::GetCycleResult(LeagueType current, LeagueType next) const {
    // Higher and lower go by the position in the event's list, not by the enum's values.
    const int from = GetLeagueIndex(current), to = GetLeagueIndex(next);
    if (to > from) return LeaguesCycleResult::promotion;
    if (to < from) return LeaguesCycleResult::demotion;
    return LeaguesCycleResult::hold;
}

bool LeaguesEvent::IsLeagueProtected(int leagueIndex) const {
    const int highest = GetLeagueIndex(Progress()->HighestLeague);
    // Goes by the highest league on record, so the protection outlasts a drop. If the league at 3
    // protects and was reached, 0, 1 and 2 are all kept from demotion. The search can start at 2,
    // as a flag at 1 would cover only the bottom league, which cannot be left downwards.
    for (int j = 2; j <= highest && j < Data->Leagues.Count(); ++j) {
        if (Data->Leagues[j].ProtectsPreviousLeague && leagueIndex <= j - 1) return true;
    }
    return false;
}

bool LeaguesEvent::IsCurrentLeagueProtected() const {
    return IsLeagueProtected(GetLeagueIndex(Progress()->CurrentLeague));
}

bool LeaguesEvent::IsLeagueBadgeReceived(const std::string& badgeId) const {
    return _playerData.Model().GainedBadges.Any(
        [&](const BadgeRewardData& badge) { return badge.IsLeaguesBadge && badge.BadgeID == badgeId; });
}

bool LeaguesEvent::TryGetLeagueBadgeReward(int place, Ref<BadgeReward>& badgeReward) const {
    const std::string& badgeId = GetCurrentLeagueData().BadgeID;
    // Only first place earns the badge, and once per badge: a player who holds it gets the gift
    // alone.
    if (place != 1 || badgeId.empty() || IsLeagueBadgeReceived(badgeId)) return false;
    badgeReward = New<BadgeReward>(badgeId, BadgeTier::Tier1);
    badgeReward->IsLeaguesBadge = true;
    return true;
}

const GiftReward* LeaguesEvent::GiftOf(int place) const {
    const List<GiftReward>& gifts = GetCurrentLeagueData().GiftRewards;
    return gifts.HasIndex(place - 1) ? &gifts[place - 1] : nullptr;
}

List<Ref<ICurrency>> LeaguesEvent::WeekRewards(GiftSize* size) const {
    const LeaguesEventProgress& progress = *Progress();
    // Paid under a claim that a quit cut short: its goods are in their counters already, and the claim owes none.
    if (progress.RewardsPaid) return {};
    List<Ref<ICurrency>> rewards;
    if (const GiftReward* gift = GiftOf(progress.Place)) {
        rewards = gift->Rewards;
        // Written only when there is a gift, so the caller sets a size beforehand for a badge
        // alone.
        if (size) *size = gift->GiftSize;
    }
    Ref<BadgeReward> badge;
    if (TryGetLeagueBadgeReward(progress.Place, badge)) rewards.Add(badge);
    return rewards;
}

Promise<> LeaguesEvent::ShowCompleteView() {
    if (!HasProgress()) return Promise<>::Resolved();
    LeaguesEventProgress& progress = *Progress();
    // This return comes before the input is blocked, as only the paths below lead to Unblock.
    if (progress.Status != LeaguesEventStatus::Finished || progress.Place < 1) return Promise<>::Resolved();
    MetaGameInputBlocker::SetTransitionBlocked(true, MetaGameInputBlockSource::LeaguesEventComplete);

    const int place = progress.Place;
    const LeagueData& current = GetCurrentLeagueData();
    const LeagueData& result = Data->Leagues[GetLeagueIndex(GetLeagueAfterResult(place))];
    const bool congratulates = GetLeagueIndex(result.Type) >= GetLeagueIndex(current.Type);
    // RewardsPaid is passed before it is set below, so it is true only for a claim that was paid
    // earlier and then cut short.
    _screens.ShowResult(current, result, place, congratulates, progress.RewardsPaid);

    GiftSize size = GiftSize::Small;
    const List<Ref<ICurrency>> rewards = WeekRewards(&size);
    // The league moves once the result has been seen, so that a game that quits under its windows shows them again:
    // the result alone then, as the goods it paid have stood in their counters since.
    const auto seen = [this](Promise<> shown) { return Unblock(shown.Then(_run, [this] { CompleteResult(); })); };
    if (rewards.IsEmpty()) return seen(_claimRewardView.ShowLeaguesPreView());
    // Paid and saved before anything shows, so that quitting under the windows cannot pay twice.
    progress.RewardsPaid = true;
    ClaimRewards(rewards);
    _playerData.Save(true);
    return seen(_claimRewardView.ShowRewardView(rewards, Screen::Size() / 2.0f, size));
}

// Not tied to the run, so that the block goes even if the event is disposed under the reward screen.
Promise<> LeaguesEvent::Unblock(Promise<> shown) {
    return shown.Finally(nullptr, [] {
        MetaGameInputBlocker::SetTransitionBlocked(false, MetaGameInputBlockSource::LeaguesEventComplete);
    });
}

void LeaguesEvent::ClaimRewards(const List<Ref<ICurrency>>& rewards) {
    Grant(rewards, "League_event_" + RemoteID);
    Send(LeaguesAction::claim_reward_league,
         [&](LeaguesAnalyticsData& data) { data.Rewards = EconomyEvents::GetStringFromRewards(rewards); });
    // Told with every badge the player holds, as the user property counts them.
    if (rewards.Any(IsLeaguesBadge)) {
        FeatureEvents::SendLeagueBadgeEarned(Progress()->CurrentLeague, _playerData.Model().GainedBadges.Count());
    }
}

void LeaguesEvent::CompleteResult() {
    if (!HasProgress()) return;
    LeaguesEventProgress& progress = *Progress();
    // Checked again because the windows took time: once the next cycle is open, a second call
    // changes nothing.
    if (progress.Status != LeaguesEventStatus::Finished || progress.Place <= 0) return;
    OpenNextCycle(GetLeagueAfterResult(progress.Place));
}

void LeaguesEvent::OpenNextCycle(LeagueType league) {
    LeaguesEventProgress& progress = *Progress();
    // The number counts the cycles begun in one league in a row: StartLeague raises it, and a
    // change of league starts it over. The comparison must come before CurrentLeague is
    // overwritten.
    if (league != progress.CurrentLeague) progress.TierCycleNumber = 0;
    progress.CurrentLeague = league;
    // Only ever raised here, as the protection from demotion rests on it.
    if (GetLeagueIndex(league) > GetLeagueIndex(progress.HighestLeague)) progress.HighestLeague = league;
    progress.EventPoints = progress.EndTimestamp = progress.Place = progress.AnalyticsEnterNumber = 0;
    progress.Status = LeaguesEventStatus::Open;
    progress.LeagueBotsData.Clear();
    // Without this the next cycle's claim would count as paid and give nothing.
    progress.RewardsPaid = false;
    RefreshCard();
    _playerData.Save();
}

void LeaguesEvent::OpenWindow(const std::string& enterType) {
    LeaguesEventProgress& progress = *Progress();
    // Raised before the event is sent, so that the first opening after OpenNextCycle is reported
    // as 1.
    ++progress.AnalyticsEnterNumber;
    _playerData.Save();
    Send(LeaguesAction::enter_league, [&](LeaguesAnalyticsData& data) { data.Source = enterType; });
    _screens.OpenWindow(RefTo(this), Progress());
    RefreshCard();
}

void LeaguesEvent::OnPopupPosition(WindowShowPosition position) {
    if (position != WindowShowPosition::GalleryEntered || !HasProgress() || NeedToCleanup) return;
    if (Progress()->Status == LeaguesEventStatus::Finished || !Progress()->NeedToShowPopUp) return;
    Enqueue({.Position = position,
             .Function = [this](WindowShowPosition) { return ShowEventStart(); },
             .Type = PopupViewType::GameEventStart});
}

// Either button leads into the window; the back key closes the popup alone.
Promise<PopupShowResult> LeaguesEvent::ShowEventStart() {
    // Asked again when the popup's turn comes, since things may have changed while it was queued.
    if (!IsStartDue()) co_return PopupShowResult::Continue;
    const Handle<EventPopupView> view = co_await SpawnPopup(StartPopupTemplate());
    // Marked and saved before the answer is awaited, so the mark does not depend on how the popup
    // is closed.
    MarkStartSeen();
    _playerData.Save();
    if (!co_await Present(view)) co_return PopupShowResult::Continue;
    co_return ShowMainView("pop_up") ? PopupShowResult::PopupChangedState : PopupShowResult::Continue;
}

void LeaguesEvent::FillCard(EventCardView& card) {
    _screens.FillCard(card, *Data, GetCurrentLeagueData(), Progress()->EventPoints, Progress()->Status);
}

void LeaguesEvent::FillPopup(EventPopupView& popup) {
    _screens.SetStartPopup(popup, GetCurrentLeagueData());
}

void LeaguesEvent::OnWinAnimationsStart() {
    if (!_winPointsReceived || NeedToCleanup || !HasProgress()) return;
    // One gain gives one card: a later win screen without new points shows none.
    _winPointsReceived = false;
    // The gain counts as seen once the win screen shows it.
    LeaguesEventProgress& progress = *Progress();
    const int prevPoints = std::exchange(progress.PrevSeenEventPoints, progress.EventPoints);
    _screens.ShowWinCard(RefTo(this), Progress(), _prevWinPlace, prevPoints);
    RefreshCard();
}

void LeaguesEvent::OnPlaceChanged() {
    Send(LeaguesAction::change_place_league);
}

void LeaguesEvent::Send(LeaguesAction action, const Action<LeaguesAnalyticsData&>& fill) const {
    LeaguesAnalyticsData data{.Action = action};
    if (const Ref<LeaguesEventProgress> progress = Progress()) {
        data.League = data.NextLeague = progress->CurrentLeague;
        data.StarsBalance = progress->EventPoints;
        data.Place = progress->Place;
        data.EnterNumber = progress->AnalyticsEnterNumber;
        data.TimeLeft = std::max(0, EndTimestamp() - _timeProvider.GetTimeStamp());
        data.TierCycleNumber = progress->TierCycleNumber;
    }
    // Comes last so that the caller can overwrite the common values, as EndLeague does with
    // NextLeague.
    if (fill) fill(data);
    FeatureEvents::SendLeagues(data);
}

}  // namespace Code
