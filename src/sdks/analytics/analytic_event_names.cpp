/*
 * Holds the fixed lists of event and property names, one for each analytics destination, that
 * decide what a destination forwards. An event goes to several destinations by standing in several
 * arrays, and a name absent from a destination's array is dropped there without an error. The
 * arrays are private to this code; the rest of the program reaches them through the NameList
 * constants at the end, which view the arrays without copying them. A name changed where an event
 * is sent must therefore change in every array that has it, letter for letter.
 */
#include "sdks/analytics/analytic_event_names.h"

#include <algorithm>

namespace Code {

// Searches from the first name to the last and compares whole strings, so case, spaces and
// brackets all count. With ApplovinEvents, "level_start" gives false although the list has
// "level_start (value → level_number)", because a common beginning is not a match. The order of
// names has no effect on the result, a duplicate would change nothing, and an empty list gives
// false for every name.
bool NameList::Contains(std::string_view name) const {
    return std::ranges::find(_names, name) != _names.end();
}

namespace {

// The three typed names come from the header constants, so a sender that uses the same constants
// cannot drift from this list in spelling. None of the names here appears in the other event
// arrays. An ad that was watched shows the effect: "ad_view" passes only this list, while the
// "video_ads_watch" sent for the same ad passes the product and metrics lists but not this one.
constexpr std::string_view MediationNames[] = {"rewarded_ad_opportunity",
                                               "ad_view",
                                               "ad_clicked",
                                               AnalyticEventNames::TypedLevelStart,
                                               AnalyticEventNames::TypedLevelComplete,
                                               AnalyticEventNames::ResourceTransaction,
                                               "tutorial_complete",
                                               "game_shop_enter",
                                               "login",
                                               "app_open"};

// Nearly a subset of MetricsNames: apart from "ad_impression" and "purchase", every name here is
// there too. An event meant for both destinations has to be added to both arrays, since neither is
// built from the other. The array takes its length from its contents, so a new name needs no count
// to be updated.
constexpr std::string_view ProductNames[] = {"ad_impression",
                                             "purchase",
                                             "video_ads_available",
                                             "video_ads_started",
                                             "video_ads_watch",
                                             "level_start",
                                             "level_finish",
                                             "result_window",
                                             "technical",
                                             "settings",
                                             "pop_up",
                                             "tutorial",
                                             "booster_use",
                                             "booster_buy",
                                             "ab_group",
                                             "main_window",
                                             "daily_quest",
                                             "daily_challenges_screen_enter",
                                             "coins_currency",
                                             "hearts_restore",
                                             "skin_bought",
                                             "story_bought",
                                             "collection_bought",
                                             "ticket_used",
                                             "booster_gain",
                                             "tickets_currency",
                                             "rate_us",
                                             "event_screen_enter",
                                             "event_reward",
                                             "achievement_received",
                                             "fortune_wheel",
                                             "piggy_bank",
                                             "unlimited_lives",
                                             "event_patch_received",
                                             "update_pop_up",
                                             "app_update",
                                             "low_levels_amount_reached",
                                             "levels_amount_restored",
                                             "offer",
                                             "banner_collection",
                                             "offer_wall",
                                             "like_level",
                                             "user_data_restored",
                                             "treasure_digging",
                                             "keys_event",
                                             "season_pass",
                                             "consumables",
                                             "tournament",
                                             "league_badge_earned",
                                             "lava_quest",
                                             "return_bonus_claim",
                                             "remote_reward_claimed"};

// This "complete_level" is an event name and is in no other event array. The daily quest report
// uses the same text as a value of its "quest_type" parameter, which is never checked against this
// list.
constexpr std::string_view AttributionNames[] = {"complete_level"};

// The names that are here and not in ProductNames are "combo_reward", "story_stage_complete", the
// three that begin with "bundle_download", "gallery_row_clear", "show_story" and "perfect_combo".
// An event such as "combo_reward" thus reaches this destination and passes no other list.
// "ad_impression" and "purchase" are absent, so this list stops them.
constexpr std::string_view MetricsNames[] = {"video_ads_available",
                                             "video_ads_started",
                                             "video_ads_watch",
                                             "level_start",
                                             "level_finish",
                                             "technical",
                                             "settings",
                                             "pop_up",
                                             "tutorial",
                                             "booster_use",
                                             "booster_buy",
                                             "combo_reward",
                                             "ab_group",
                                             "main_window",
                                             "daily_quest",
                                             "daily_challenges_screen_enter",
                                             "coins_currency",
                                             "hearts_restore",
                                             "skin_bought",
                                             "story_bought",
                                             "collection_bought",
                                             "story_stage_complete",
                                             "ticket_used",
                                             "booster_gain",
                                             "tickets_currency",
                                             "rate_us",
                                             "bundle_download",
                                             "bundle_download_error",
                                             "bundle_download_success",
                                             "event_screen_enter",
                                             "event_reward",
                                             "achievement_received",
                                             "fortune_wheel",
                                             "piggy_bank",
                                             "unlimited_lives",
                                             "gallery_row_clear",
                                             "event_patch_received",
                                             "update_pop_up",
                                             "app_update",
                                             "show_story",
                                             "result_window",
                                             "low_levels_amount_reached",
                                             "levels_amount_restored",
                                             "offer",
                                             "banner_collection",
                                             "offer_wall",
                                             "like_level",
                                             "perfect_combo",
                                             "user_data_restored",
                                             "treasure_digging",
                                             "season_pass",
                                             "consumables",
                                             "keys_event",
                                             "lava_quest",
                                             "tournament",
                                             "league_badge_earned",
                                             "return_bonus_claim",
                                             "remote_reward_claimed"};

// Each of these ten names is also in MetricsNames, which is what lets the event itself go out
// along with the buffer. For example, "booster_use" is in MetricsNames but not here, so it does
// not cause a send and can wait in the buffer until an event such as "level_finish" follows.
constexpr std::string_view FlushingNames[] = {"level_start", "level_finish", "technical",      "tutorial",
                                              "ab_group",    "main_window",  "coins_currency", "tickets_currency",
                                              "app_update",  "result_window"};

// These are properties of the player rather than events, and they are checked through a separate
// NameList, so a name added here does not let an event of that name through. The text must equal
// the property name exactly as it is set.
constexpr std::string_view PropertyNames[] = {"level_count",
                                              "level_completed_count",
                                              "num_uncompleted_levels",
                                              "daily_levels_completed",
                                              "story_levels_completed",
                                              "secret_levels_completed",
                                              "coins_balance",
                                              "tickets_balance",
                                              "energy_balance",
                                              "booster_hint",
                                              "booster_bomb",
                                              "booster_magnet",
                                              "rewarded_watched",
                                              "interstitial_watched",
                                              "banners_watched",
                                              "active_days",
                                              "life_for_money_balance",
                                              "badges",
                                              "test_user"};

}  // namespace

// The constructor is constexpr and the arrays have static storage, so these constants are
// initialized before any dynamic initialization runs, and other static objects may query them
// while they are being built. Each NameList keeps only a pointer and a length, so its array must
// live as long as it does; a local array in its place would leave the view dangling.
const NameList AnalyticEventNames::ApplovinEvents{MediationNames};
const NameList AnalyticEventNames::FirebaseEvents{ProductNames};
const NameList AnalyticEventNames::AppsFlyerEvents{AttributionNames};
const NameList AnalyticEventNames::AppMetricaEvents{MetricsNames};
const NameList AnalyticEventNames::BufferEvents{FlushingNames};
// The inner braces make an empty span, so Contains is false for any name and no event passes this
// list.
const NameList AnalyticEventNames::FacebookEvents{{}};
const NameList UserPropertyNames::FirebaseProperties{PropertyNames};

}  // namespace Code
