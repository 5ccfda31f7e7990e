/*
 * Declares the payloads, action enums and static senders for events of timed features. A caller
 * fills a struct or passes plain arguments, and the matching FeatureEvents method flattens them
 * into one event. Several payload fields matter for one action only and can stay at their defaults
 * otherwise. Most action enums are turned into text by position, so their order is tied to the
 * name lists in the implementation.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

class ICurrency;
// An enum class declared without a body already has int as its underlying type, so the structs
// below can hold LeagueType by value without its full definition.
enum class LeagueType;

enum class OfferViewAction { Show, Purchase, Click };
// The order must match the names in SendPassEvent: adding or moving a member means changing that
// list as well.
enum class PassEventAction { Enter, ReachReward, ClaimReward, ClaimRewardAuto };
enum class KeyEventAction { Enter, UnlockStage, UnlockChest };
// Compared by value in SendFortuneWheel rather than looked up by position, so the order is free
// here.
enum class WheelAction { Increment, Spin };
// The members are spelled like the reported names, but the text comes from a separate list in
// SendLava; renaming a member does not change what is sent.
enum class LavaAction { enter, stage_complete, stage_fail, claim_prize };
enum class LeaguesZone { promotion_zone, safe_zone, demotion_zone };
enum class LeaguesCycleResult { promotion, demotion, hold };

enum class OfferViewReason {
    GameIconClick,
    GalleryBannerClick,
    GalleryBanner,
    PopupTriggered,
    NoHearts,
    NotEnoughCurrency,
    BankClicked,
};

// The first member is also the default of a payload's Action, so a tournament payload without an
// action reports "start_tournament".
enum class TournamentAction {
    start_tournament,
    enter_tournament,
    play_level,
    change_place,
    end_tournament,
    claim_reward,
};

// Follows the same positional rule. The action also decides which extra fields of
// LeaguesAnalyticsData are sent.
enum class LeaguesAction {
    start_league,
    enter_league,
    activate_league,
    change_place_league,
    end_league,
    claim_reward_league,
};

struct CommonEventAnalyticsData {
    std::string EventName;
    int Timer = 0;  ///< Minutes to the event's end.
    int EventNum = 0;
    int Progress = 0;
};

struct DiggingEventMainAnalyticsData {
    std::string RemoteId;
    std::string Source;
    int FieldId = 0;
    Vector2Int FieldSize{};
    int ExcavatedCells = 0;
    int TotalCells = 0;
    int ExcavatedTreasures = 0;
    int TotalTreasures = 0;
    int PickaxesCount = 0;
    int EnterNumber = 0;
    int ReachRewardCount = 0;
};

/// What the season pass's events report of its payload.
struct PassEventAnalyticsData {
    std::string EnterType;
    int Points = 0;
    int TotalStages = 0;
    int Enters = 0;
};

/// What the keys event's events report of its payload.
struct KeysEventAnalyticsData {
    std::string EventName;
    std::string EnterType;
    int TotalStages = 0;
    // Reported plus one, so the default of 0 is sent as stage 1.
    int LastClaimedStage = 0;
};

// Source is read only for enter_tournament and Rewards only for claim_reward; the remaining fields
// go out with every action.
struct TournamentAnalyticsData {
    std::string RemoteID;
    std::string Source;
    int DiffConfigIndex = 0;
    TournamentAction Action{};
    int StarsBalance = 0;
    int Place = 0;
    // Finished text, not a list: the caller formats the rewards before filling the payload.
    std::string Rewards;
    int EnterNumber = 0;
    int TimeLeft = 0;
};

// NextLeague, Zone, CycleResult and TierCycleNumber are read only for end_league, IsLateEntry only
// for activate_league, Source only for enter_league and Rewards only for claim_reward_league.
struct LeaguesAnalyticsData {
    std::string Source;
    std::string Rewards;
    LeagueType League{};
    LeagueType NextLeague{};
    LeaguesAction Action{};
    LeaguesZone Zone{};
    LeaguesCycleResult CycleResult{};
    int StarsBalance = 0;
    int Place = 0;
    int EnterNumber = 0;
    int TimeLeft = 0;
    int TierCycleNumber = 0;
    bool IsLateEntry = false;
};

// Winners and Prize are read only for claim_prize; TotalPrize and TotalPlayers are sent with every
// action.
struct LavaAnalyticsData {
    std::string Source;
    int TotalLevels = 0;
    int TotalPrize = 0;
    int TotalPlayers = 0;
    int StageNumber = 0;
    int Winners = 0;
    int Prize = 0;
    LavaAction Action{};
    int TimeLeft = 0;
};

/// The analytics events of the timed features that need nothing but their arguments.
class FeatureEvents {
public:
    static void SendCommonEventEnter(std::string_view enterType, const CommonEventAnalyticsData& commonData);
    // The index is zero-based and is reported plus one.
    static void SendCommonEventReward(const CommonEventAnalyticsData& commonData, int index,
                                      const List<Ref<ICurrency>>& rewards);
    /// `rewards` is null when the action has none.
    static void SendPassEvent(const PassEventAnalyticsData& pass, PassEventAction action, int stageIndex,
                              int secondsLeft, const List<Ref<ICurrency>>* rewards, bool isAd);
    // The spend value is ignored when the action is Enter.
    static void SendKeyEvent(const KeysEventAnalyticsData& keys, KeyEventAction action, int totalKeys, int restKeys,
                             int secondsLeft, int spend);
    static void SendTournament(const TournamentAnalyticsData& data);
    static void SendLeagues(const LeaguesAnalyticsData& data);
    static void SendLeagueBadgeEarned(LeagueType league, int badges);
    static void SendLava(const LavaAnalyticsData& data);
    /// `reward` is read only for a spin.
    static void SendFortuneWheel(WheelAction wheelAction, int currentAmount, int targetAmount, int wheelNumber,
                                 const Ref<ICurrency>& reward);
    static void SendDailyQuestsCompleted();
    static void SendAchievementReceive(int stage, std::string_view achievementName, std::string_view achievementId,
                                       int count);
    static void SendBannerCollection(std::string_view name, bool isShow);
};

}  // namespace Code
