/*
 * Turns the arguments and payload structs of timed features into named parameter lists and hands
 * them to AnalyticsSink::Send under fixed event names. A call builds the keys common to all
 * actions, adds those that only certain actions carry, and sends exactly one event. Enum values
 * become text through NameIn, whose lists follow the enum's declared order, and reward lists
 * become text through EconomyEvents. Nothing is kept between calls, so the methods can be called
 * in any order.
 */
#include "sdks/analytics/feature_events.h"

#include "sdks/analytics/analytics_names.h"
#include "sdks/analytics/analytics_sink.h"
#include "sdks/analytics/economy_events.h"

namespace Code {
namespace {

// A plain function pointer, so auto deduces only while AnalyticsSink::Send has a single overload.
// Default arguments do not pass through a pointer, which is why even an event without parameters
// spells out an empty list.
constexpr auto Send = AnalyticsSink::Send;

// Shared by the enter and reward events, so both describe the event with the same four keys. The
// enter event puts it after its own key, the reward event before.
AnalyticsParameters EventBlock(const CommonEventAnalyticsData& event) {
    return {{"event_name", event.EventName},
            {"timer", event.Timer},
            {"event_num", event.EventNum},
            {"progress", event.Progress}};
}

// Used for end_league alone. Zone and CycleResult start at their enums' first members, so a
// payload that leaves them unset reads as "promotion_zone" and "promotion"; fill both before
// sending that action.
AnalyticsParameters CycleEndBlock(const LeaguesAnalyticsData& data) {
    // Names are matched by position with LeaguesZone, as the next list is with LeaguesCycleResult.
    // A member inserted into either enum needs its name at the same place here.
    return {{"zone", NameIn(data.Zone, {"promotion_zone", "safe_zone", "demotion_zone"})},
            {"cycle_result", NameIn(data.CycleResult, {"promotion", "demotion", "hold"})},
            {"tier_next", AnalyticsName(data.NextLeague)},
            {"tier_cycle_number", data.TierCycleNumber}};
}

}  // namespace

void FeatureEvents::SendCommonEventEnter(std::string_view enterType, const CommonEventAnalyticsData& commonData) {
    AnalyticsParameters data{{"enter_type", enterType}};
    data.Append(EventBlock(commonData));
    Send("event_screen_enter", data);
}

// The index counts from zero and the report from one: index 0 is sent as reward_num 1. Rewards go
// out in the short form, such as "C_500/T_3", whereas the season pass uses the long one.
void FeatureEvents::SendCommonEventReward(const CommonEventAnalyticsData& commonData, int index,
                                          const List<Ref<ICurrency>>& rewards) {
    AnalyticsParameters data = EventBlock(commonData);
    data.Append({{"reward", EconomyEvents::GetStringFromRewards(rewards)}, {"reward_num", index + 1}});
    Send("event_reward", data);
}

void FeatureEvents::SendPassEvent(const PassEventAnalyticsData& pass, PassEventAction action, int stageIndex,
                                  int secondsLeft, const List<Ref<ICurrency>>* rewards, bool isAd) {
    // stage_number is one-based too, so stageIndex 3 of 10 stages is sent as 4 out of 10, and the
    // last stage equals total_stages.
    AnalyticsParameters data{{"source", pass.EnterType},
                             {"action", NameIn(action, {"enter", "reach_reward", "claim_reward", "claim_reward_auto"})},
                             {"golden_tile_balance", pass.Points},
                             {"is_premium", false},
                             {"stage_number", stageIndex + 1},
                             {"total_stages", pass.TotalStages},
                             {"enter_number", pass.Enters},
                             {"time_left", secondsLeft}};
    // Entering involves no reward, so the key is left out instead of being sent as "free". For the
    // other three actions isAd alone decides the value.
    if (action != PassEventAction::Enter) data.Set("reward_type", isAd ? "ad" : "free");
    // A null pointer drops the key altogether, while an empty list still sets it to whatever
    // RewardsToString gives for no rewards.
    if (rewards) data.Set("reward_id", EconomyEvents::RewardsToString(*rewards));
    Send("season_pass", data);
}

// One event covers entering and both kinds of unlocking. The stage sent is the one after
// LastClaimedStage: with 2 claimed last, stage_number is 3.
void FeatureEvents::SendKeyEvent(const KeysEventAnalyticsData& keys, KeyEventAction action, int totalKeys, int restKeys,
                                 int secondsLeft, int spend) {
    AnalyticsParameters data{{"event_name", keys.EventName},
                             {"max_stages", keys.TotalStages},
                             {"max_keys", totalKeys},
                             {"source", keys.EnterType},
                             {"action", NameIn(action, {"enter", "unlock_stage", "unlock_chest"})},
                             {"stage_number", keys.LastClaimedStage + 1},
                             {"keys_balance", restKeys},
                             {"time_left", secondsLeft}};
    // The spend argument is ignored on Enter, so a caller may pass any value there; both unlock
    // actions report it, even when it is zero.
    if (action != KeyEventAction::Enter) data.Set("keys_spend", spend);
    Send("keys_event", data);
}

// Shares the event name "tournament" with SendLeagues; the two are told apart by feature_type, and
// their action names do not overlap. The payload's Rewards is already text and is sent unchanged.
void FeatureEvents::SendTournament(const TournamentAnalyticsData& data) {
    const std::string_view action = NameIn(data.Action, {"start_tournament", "enter_tournament", "play_level",
                                                         "change_place", "end_tournament", "claim_reward"});
    AnalyticsParameters parameters{{"feature_type", "tournament"},
                                   {"tournament_id", data.RemoteID},
                                   {"tournament_diff", data.DiffConfigIndex},
                                   {"action", action},
                                   {"stars_balance", data.StarsBalance},
                                   {"place", data.Place},
                                   {"enter_number", data.EnterNumber},
                                   {"time_left", data.TimeLeft}};
    // The two optional keys belong to different actions, so an event carries at most one of them.
    if (data.Action == TournamentAction::enter_tournament) parameters.Set("source", data.Source);
    if (data.Action == TournamentAction::claim_reward) parameters.Set("reward_id", data.Rewards);
    Send("tournament", parameters);
}

// Mirrors SendTournament but reports a league tier in place of a tournament's id and difficulty.
// An action matches at most one of the conditions below, so start_league and change_place_league
// are sent with the common keys only.
void FeatureEvents::SendLeagues(const LeaguesAnalyticsData& data) {
    const std::string_view action = NameIn(data.Action, {"start_league", "enter_league", "activate_league",
                                                         "change_place_league", "end_league", "claim_reward_league"});
    AnalyticsParameters parameters{{"feature_type", "league"},  {"league_tier", AnalyticsName(data.League)},
                                   {"action", action},          {"stars_balance", data.StarsBalance},
                                   {"place", data.Place},       {"enter_number", data.EnterNumber},
                                   {"time_left", data.TimeLeft}};
    if (data.Action == LeaguesAction::enter_league) parameters.Set("source", data.Source);
    if (data.Action == LeaguesAction::activate_league) parameters.Set("is_late_entry", data.IsLateEntry);
    // Only the end of a cycle knows the zone, the outcome and the next tier, so these four keys
    // are added here and nowhere else.
    if (data.Action == LeaguesAction::end_league) parameters.Append(CycleEndBlock(data));
    if (data.Action == LeaguesAction::claim_reward_league) parameters.Set("reward_id", data.Rewards);
    Send("tournament", parameters);
}

void FeatureEvents::SendLeagueBadgeEarned(LeagueType league, int badges) {
    Send("league_badge_earned", {{"league_tier", AnalyticsName(league)}, {"badges", badges}});
}

// stage_number is sent exactly as given, with no shift by one as in the season pass, so the caller
// must supply the number to be reported.
void FeatureEvents::SendLava(const LavaAnalyticsData& data) {
    AnalyticsParameters parameters{
        {"max_levels", data.TotalLevels},
        {"grand_prize", data.TotalPrize},
        {"players_amount", data.TotalPlayers},
        {"source", data.Source},
        {"action", NameIn(data.Action, {"enter", "stage_complete", "stage_fail", "claim_prize"})},
        {"stage_number", data.StageNumber},
        {"time_left", data.TimeLeft}};
    // Winners and Prize are read for claim_prize only; other actions leave both keys out, so their
    // zero defaults are never reported as real results.
    if (data.Action == LavaAction::claim_prize) {
        parameters.Append({{"winners_amount", data.Winners}, {"prize_amount", data.Prize}});
    }
    Send("lava_quest", parameters);
}

// Progress is a single string: 3 of 10 is sent as "3/10". A spin dereferences the reward, so it
// must hold one; an increment can pass an empty reference.
void FeatureEvents::SendFortuneWheel(WheelAction wheelAction, int currentAmount, int targetAmount, int wheelNumber,
                                     const Ref<ICurrency>& reward) {
    AnalyticsParameters data{{"progress", Format("{0}/{1}", currentAmount, targetAmount)},
                             {"wheel_number", wheelNumber}};
    if (wheelAction == WheelAction::Spin) {
        data.Append({{"action", "spin"}, {"reward", EconomyEvents::RewardToString(*reward)}});
    } else {
        // Increment is reported as "win_level", not under its own name. A value outside the two
        // enum members falls through to "unknown".
        data.Set("action", wheelAction == WheelAction::Increment ? "win_level" : "unknown");
    }
    Send("fortune_wheel", data);
}

// The event name begins with a capital letter, unlike the others here, and must be matched in that
// exact spelling.
void FeatureEvents::SendDailyQuestsCompleted() {
    Send("Daily_quest_completed", {});
}

// The stage counts from zero and is sent from one, so stage 0 becomes 1. The count is sent
// unchanged.
void FeatureEvents::SendAchievementReceive(int stage, std::string_view achievementName, std::string_view achievementId,
                                           int count) {
    Send("achievement_received", {{"stage", stage + 1},
                                  {"achievement_name", achievementName},
                                  {"achievement_id", achievementId},
                                  {"current_num", count}});
}

void FeatureEvents::SendBannerCollection(std::string_view name, bool isShow) {
    Send("banner_collection", {{"action", isShow ? "show" : "click"}, {"collection_name", name}});
}

}  // namespace Code
