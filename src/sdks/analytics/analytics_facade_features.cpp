/*
 * Builds the events for offers, offer walls, the digging event and daily quests. Both offer events
 * share one block for action, placement, reason and priority, then add the restart flag, number
 * and time left, which come from the event schedule and the player's counters. The digging events
 * all start from a block made by the timed event reports and are dropped when there is none. The
 * daily quest event sums up the player's whole quest list.
 */
#include "events/quests/daily_quest_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/analytics/analytics_names.h"
#include "sdks/analytics/timed_event_reports.h"
#include "sdks/services/crash_reporting.h"

namespace Code {
namespace {

AnalyticsParameters OfferViewBlock(OfferViewAction action, std::string_view placement, OfferViewReason reason,
                                   int priority) {
    AnalyticsParameters block{
        {"action", NameIn(action, {"show", "purchase", "click"})},
        {"placement", placement},
        {"reason", NameIn(reason, {"game_icon_click", "gallery_banner_click", "gallery_banner", "trigger", "no_hearts",
                                   "not_enough_currency", "bank_clicked"})}};
    // Zero is a real priority and is sent; a negative value, such as -1, leaves the key out.
    if (priority >= 0) block.Set("priority", priority);
    return block;
}

void SendDigging(std::optional<AnalyticsParameters> block, const AnalyticsParameters& action) {
    // No block means that the digging event cannot be described, so nothing is sent, not even the
    // action.
    if (!block) return;
    block->Append(action);
    AnalyticsSink::Send("treasure_digging", *block);
}

}  // namespace

void AnalyticsFacade::SendOffer(std::string_view offerName, std::string_view offerID, std::string_view remoteID,
                                OfferViewAction action, std::string_view placement, OfferViewReason reason,
                                int secondsLeft, const AnalyticsValue& price, const AnalyticsValue& currency,
                                std::string_view offerType, int priority) {
    // A missing placement is reported but does not stop the event, which goes out with the
    // placement empty.
    if (placement.empty()) CrashReporting::LogAndReport("No placement set in offer");

    const PlayerModel& model = _playerData.Model();
    // An owned string is made because the lookups below take it as their key.
    const std::string remoteId(remoteID);
    AnalyticsParameters data{{"offer_id", offerName}, {"offer_type", offerType}};
    data.Append(OfferViewBlock(action, placement, reason, priority));
    // A bundle of the bank has no schedule, so it never counts as a restart and its time left is
    // -1. Its number is the purchases so far plus one: after two purchases the next view reports
    // 3. A remote offer reports its start count as it stands, with nothing added. `offerID` serves
    // only as the key for the purchase count; the "offer_id" parameter carries `offerName`.
    if (remoteId.empty()) {
        data.Append({{"is_restart", false},
                     {"time_left", -1},
                     {"offer_num", model.OfferPurchaseCounts.GetOr(std::string(offerID)) + 1}});
    } else {
        data.Append({{"is_restart", _timedEvents.CanBeRepeated(remoteId)},
                     {"offer_num", model.RemoteEventStartCounts.GetOr(remoteId)},
                     {"time_left", secondsLeft}});
    }
    data.Append({{"price", price}, {"currency", currency}});
    Send("offer", data);
}

void AnalyticsFacade::SendOfferWall(std::string_view offerName, std::string_view remoteID, std::string_view offerType,
                                    OfferViewAction action, std::string_view placement, OfferViewReason reason,
                                    int secondsLeft, const List<Ref<ICurrency>>& rewards, const AnalyticsValue& price,
                                    const AnalyticsValue& currency, int priority, bool isFree) {
    const std::string remoteId(remoteID);
    AnalyticsParameters data{{"offer_wall_id", offerName}, {"offer_wall_type", offerType}};
    data.Append(OfferViewBlock(action, placement, reason, priority));
    // The wall always takes the remote path, and its number falls back to 1 when no start has been
    // counted for this id. Here "offer_id" is a text made from the rewards, while the wall's own
    // name goes out as "offer_wall_id".
    data.Append({{"is_restart", _timedEvents.CanBeRepeated(remoteId)},
                 {"offer_num", _playerData.Model().RemoteEventStartCounts.GetOr(remoteId, 1)},
                 {"time_left", secondsLeft},
                 {"offer_id", GetStringFromRewards(rewards)}});
    // Showing a wall sends no price. For a purchase or a click, `isFree` overrides the price and
    // currency passed in, so a free item reports 0 and "free" whatever the caller gave.
    if (action != OfferViewAction::Show) {
        data.Append(
            {{"price", isFree ? AnalyticsValue(0) : price}, {"currency", isFree ? AnalyticsValue("free") : currency}});
    }
    Send("offer_wall", data);
}

void AnalyticsFacade::SendDiggingEventEnter(const DiggingEventMainAnalyticsData& data) {
    SendDigging(_timedEvents.DiggingBlock(data), {{"action", "enter"}});
}

void AnalyticsFacade::SendDiggingEventDig(const DiggingEventMainAnalyticsData& data, Vector2Int cellPos,
                                          bool isTreasure, std::string_view treasureId, Vector2Int treasureSize) {
    AnalyticsParameters dig{
        {"action", "dig"}, {"cell_x", cellPos.x}, {"cell_y", cellPos.y}, {"is_treasure", isTreasure}};
    // The treasure keys exist only for a hit; a size of 2 by 3 is sent as "2x3".
    if (isTreasure)
        dig.Append({{"treasure_id", treasureId}, {"treasure_size", Format("{0}x{1}", treasureSize.x, treasureSize.y)}});
    SendDigging(_timedEvents.DiggingBlock(data), dig);
}

void AnalyticsFacade::SendDiggingEventClaimReward(const DiggingEventMainAnalyticsData& data,
                                                  const List<Ref<ICurrency>>& rewards) {
    SendDigging(_timedEvents.DiggingBlock(data), {{"action", "claim_reward"}, {"reward_id", RewardsToString(rewards)}});
}

void AnalyticsFacade::SendDailyQuestStatus(std::string_view action, DailyQuestType questType) {
    const auto& quests = _playerData.Model().DailyQuestProgress;
    const std::string_view typeName = NameIn(questType, {"complete_level", "complete_typed_level", "unlock_arrow",
                                                         "use_booster", "any_event_level_complete"});
    // Reaching the target is enough, and going past it counts too: with progress 5 of 5, 2 of 5
    // and 6 of 5, the completed count is 2. The other count is the size of the whole list,
    // finished quests included, so it is 3 here. Both cover all quests, while the type describes
    // only the one that the call is about.
    const int completed = quests.CountIf([](const auto& quest) { return quest->Current >= quest->Target; });
    Send("daily_quest", {{"action", action},
                         {"quest_type", typeName},
                         {"availavle_quest_count", quests.Count()},
                         {"complete_quest_count", completed}});
}

}  // namespace Code
