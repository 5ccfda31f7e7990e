/*
 * Cuts an analytics event down to the parameters listed for it. TryFilterParameters looks the
 * event up by name in a constant table, then copies the listed values that the event really
 * carries into a new set. The caller must tell two results apart: no value means that the event is
 * not in the table and its data should be used as it is, while an empty set means that the event
 * is listed but carried none of its listed parameters.
 */
#include "sdks/services/parameter_filter.h"

#include <map>

namespace Code {
namespace {

// Maps an event name to the parameters kept of it. Names are compared exactly, case included, so
// an entry must be spelt as the sender spells it; a parameter missing from its list is dropped
// without a word. An event belongs here once, since a map holds one entry for a name. The longest
// list, that of booster_buy, has 24 names, one short of the 25 that the analytics takes, so count
// before adding to it. The views point at string literals, which live as long as the program; text
// built at run time would not do here.
const std::map<std::string_view, std::vector<std::string_view>> KeptParameters = {
    {"ab_group", {"action", "ab_group_name"}},
    {"achievement_received", {"stage", "achievement_name", "achievement_id", "current_num"}},
    {"app_update", {"from_build"}},
    {"banner_collection", {"action", "collection_name"}},
    {"booster_buy", {"picture_count", "level_name", "level_number", "level_stage", "level_type", "start_type", "start_source", "level_diff", "has_diff_label", "num_cells", "colors", "booster_hint_use", "booster_bomb_use", "booster_magnet_use", "booster_name", "time", "num_parts_cleared", "current_chain", "hearts_left", "buy_hearts", "has_space", "rows_with_space", "columns_with_space", "soft_continue"}},
    {"booster_gain", {"booster_name", "value", "reason"}},
    {"booster_use", {"picture_count", "level_name", "level_number", "level_stage", "level_type", "start_type", "start_source", "level_diff", "num_cells", "booster_hint_use", "booster_bomb_use", "booster_magnet_use", "booster_name", "time", "current_chain", "hearts_left", "buy_hearts", "soft_continue", "start_num", "source"}},
    {"coins_currency", {"category", "value"}},
    {"collection_bought", {"collection_name", "price_type", "num_levels_req"}},
    {"consumables", {"source", "item_id", "value", "cons_balance"}},
    {"daily_challenges_screen_enter", {"enter_type"}},
    {"daily_quest", {"action", "quest_type", "availavle_quest_count", "complete_quest_count"}},
    {"event_patch_received", {"current_num", "patch_name", "patch_month"}},
    {"event_reward", {"event_name", "timer", "event_num", "reward", "reward_num"}},
    {"event_screen_enter", {"enter_type", "event_name", "timer", "event_num"}},
    {"fortune_wheel", {"action", "progress", "reward", "wheel_number"}},
    {"hearts_restore", {"picture_count", "level_name", "level_number", "level_stage", "level_type", "start_type", "start_source", "level_diff", "num_cells", "booster_hint_use", "booster_bomb_use", "booster_magnet_use", "time", "hearts_left", "buy_hearts", "restore_type", "value"}},
    {"keys_event", {"event_name", "max_stages", "max_keys", "source", "action", "stage_number", "keys_spend", "keys_balance", "time_left"}},
    {"lava_quest", {"max_levels", "grand_prize", "players_amount", "source", "action", "stage_number", "winners_amount", "prize_amount", "time_left"}},
    {"league_badge_earned", {"league_tier", "badges"}},
    {"level_finish", {"picture_count", "level_name", "level_number", "level_type", "start_type", "start_source", "source", "level_diff", "time", "result", "booster_hint_use", "booster_bomb_use", "booster_magnet_use", "num_wrong_moves", "total_reward", "hearts_left", "buy_hearts", "start_num", "event_name", "today_level"}},
    {"level_start", {"picture_count", "level_name", "level_number", "level_type", "start_type", "start_source", "source", "level_diff", "start_num", "tags", "event_name", "event_num", "timer", "progress", "today_level", "date", "month", "year", "league_active", "league_tier"}},
    {"levels_amount_restored", {"amount_left", "num_new_levels_add"}},
    {"like_level", {"level_name", "level_number", "level_type", "level_diff", "like"}},
    {"low_levels_amount_reached", {"amount_left", "num_new_levels_add"}},
    {"main_window", {"tab_id"}},
    {"offer", {"offer_id", "offer_type", "action", "placement", "reason", "priority", "is_restart", "offer_num", "time_left", "price", "currency"}},
    {"offer_wall", {"offer_wall_id", "offer_wall_type", "action", "placement", "reason", "priority", "is_restart", "offer_num", "time_left", "offer_id", "price", "currency"}},
    {"piggy_bank", {"action", "coins_in_pig", "refresh_timer", "bank_num"}},
    {"pop_up", {"pop_up_id", "show_reason", "result"}},
    {"rate_us", {"rate_result"}},
    {"result_window", {"picture_count", "level_name", "level_number", "level_type", "start_type", "start_source", "source", "level_diff", "has_diff_label", "start_num", "action", "get_x2", "recomm_list"}},
    {"season_pass", {"source", "action", "golden_tile_balance", "stage_number", "total_stages", "reward_id", "reward_type", "enter_number", "time_left"}},
    {"settings", {"action"}},
    {"skin_bought", {"skin_name", "source", "price_type", "required_level"}},
    {"story_bought", {"story_name", "price_type", "num_stories_req"}},
    {"technical", {"step_name", "first_start"}},
    {"ticket_used", {"placement"}},
    {"tickets_currency", {"category", "value"}},
    {"tournament", {"feature_type", "league_tier", "tournament_id", "tournament_diff", "source", "action", "zone", "cycle_result", "tier_next", "tier_cycle_number", "is_late_entry", "stars_balance", "place", "reward_id", "enter_number", "time_left"}},
    {"treasure_digging", {"source", "action", "field_id", "field_size", "cell_x", "cell_y", "excavated_cells", "total_cells", "is_treasure", "treasure_id", "treasure_size", "excavated_treasures", "total_treasures", "reward_number", "reward_id", "pickaxe_balance", "enter_number", "time_left"}},
    {"tutorial", {"step_name"}},
    {"unlimited_lives", {"action", "current_num"}},
    {"update_pop_up", {"action", "forcibly", "min_build", "rec_build"}},
    {"user_data_restored", {"local_total_complete", "remote_total_complete"}},
    {"video_ads_available", {"ad_type", "placement", "result", "connection", "level_name", "level_type", "level_number", "level_diff"}},
    {"video_ads_started", {"ad_type", "placement", "result", "connection", "network", "creo_id", "revenue", "level_name", "level_type", "level_number", "level_diff"}},
    {"video_ads_watch", {"ad_type", "placement", "result", "connection", "network", "creo_id", "revenue", "level_name", "level_type", "level_number", "level_diff"}},
};

}  // namespace

// Leaves the given data untouched and returns a set of its own. For example, booster_gain sent
// with reason, level_name and value comes back with value and reason, in that order: booster_name
// is listed but was not sent, and level_name was sent but is not listed.
std::optional<AnalyticsParameters> TryFilterParameters(std::string_view eventName, const AnalyticsParameters& data) {
    const auto kept = KeptParameters.find(eventName);
    // An event without an entry is not an error. Returning an empty set here instead would strip
    // such an event of all its parameters.
    if (kept == KeptParameters.end()) return std::nullopt;

    AnalyticsParameters filtered;
    // The walk goes over the list, not over the data, so the values are set in the list's order
    // whatever order the sender used. It also bounds the result: it cannot hold more parameters
    // than the list has names.
    for (const std::string_view key : kept->second) {
        // Find gives a null pointer for a parameter that the event lacks; it is skipped, with no
        // blank value put in its place.
        if (const AnalyticsValue* value = data.Find(key)) filtered.Set(key, *value);
    }
    return filtered;
}

}  // namespace Code
