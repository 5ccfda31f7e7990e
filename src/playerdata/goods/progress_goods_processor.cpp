/*
 * Records badges and completed levels in the player model. A badge is added or raised in tier and
 * saved at once; its display name follows when its asset has loaded, and then the analytics event
 * goes out and the model is saved again. Level rewards are routed by level type to the matching
 * set, list or event record in the model, and the marking methods here do not call Save
 * themselves. Main, secret and calendar levels also raise the total completion count, once for
 * each level or day newly added.
 */
#include "playerdata/goods/progress_goods_processor.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/daily_quest_config.h"
#include "content/configs/game_config.h"
#include "content/data/badge.h"
#include "events/common/common_event_progress.h"
#include "events/keys/common_keys_event_progress.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/datetime_extensions.h"
#include "levels/level_type.h"
#include "levels/level_utils_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/economy_events.h"

namespace Code {
namespace {

constexpr int KeysOfPerfectWin = 3;

// Month() counts from 1, hence the shift by one: a March timestamp gives 3 and reads index 2. The
// names are fixed English text, independent of the game's language.
std::string_view MonthOf(const BadgeRewardData& badge) {
    static constexpr std::array Months{"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    return Months.at(DateTime::FromUnix(badge.Timestamp).Month() - 1);
}

// Falls back to the ID while the entry has no name yet, which is the case until its asset has
// loaded. A badge named gold_cup gained in May becomes "gold_cup:May".
std::string Describe(const BadgeRewardData& badge) {
    return Format("{0}:{1}", badge.BadgeName.empty() ? badge.BadgeID : badge.BadgeName, MonthOf(badge));
}

}  // namespace

REGISTER_SERVICE(ProgressGoodsProcessor);

void ProgressGoodsProcessor::AddBadge(const BadgeReward& reward) {
    AddBadgeReward({.BadgeID = reward.BadgeID,
                    .Timestamp = TimeProvider::GetCachedTimestamp(),
                    .Tier = reward.Tier,
                    .IsLeaguesBadge = reward.IsLeaguesBadge});
}

void ProgressGoodsProcessor::AddBadge(const RemoteBadgeReward& reward) {
    // A year of 0 means that the reward carries no date, so the badge counts as gained now.
    const int timestamp = reward.Date.Year != 0 ? DatetimeExtensions::ToUnixTime(reward.Date.Midnight())
                                                : TimeProvider::GetCachedTimestamp();
    AddBadgeReward({.BadgeID = reward.BadgeID, .Timestamp = timestamp, .Tier = reward.Tier});
}

BadgeRewardData* ProgressGoodsProcessor::FindBadge(const std::string& id) const {
    return _playerData.Model().GainedBadges.Find([&](const BadgeRewardData& badge) { return badge.BadgeID == id; });
}

// Ends early when the owned badge has an equal or higher tier, so a repeated grant changes nothing
// and sends no event. A higher tier overwrites the whole entry, name included, and the name is
// filled in again below.
Promise<> ProgressGoodsProcessor::AddBadgeReward(BadgeRewardData badge) {
    if (BadgeRewardData* owned = FindBadge(badge.BadgeID)) {
        if (owned->Tier >= badge.Tier) co_return;
        *owned = badge;
    } else {
        _playerData.Model().GainedBadges.Add(badge);
    }
    _playerData.Model().HasUnseenBadges = true;
    // Saved before the load, so that the badge is kept even if its asset never arrives.
    _playerData.Save();

    const Ref<Badge> asset = co_await _assets.Load<Badge>(badge.BadgeID);
    // Looked up again because the list may have changed during the wait, which would leave an
    // earlier pointer dangling.
    BadgeRewardData* entry = FindBadge(badge.BadgeID);
    if (!asset || !entry) co_return;
    entry->BadgeName = Replace(ToLower(asset->name), " ", "_");

    const List<BadgeRewardData>& badges = _playerData.Model().GainedBadges;
    // Sent after the name is set, since the joined list describes this badge too.
    EconomyEvents::SendBadgeReceived(badges.Count(), asset->name, MonthOf(badge), Join(badges.Select(Describe), "/"));
    _playerData.Save();
}

void ProgressGoodsProcessor::MarkLevelsComplete(const MarkLevelsCompleteReward& reward) {
    PlayerModel& model = _playerData.Model();
    // Serves the story, collection and event branches; the main and secret branches read the
    // reward itself.
    const List<std::string> ids = reward.Levels.Where([](const std::string& id) { return !id.empty(); });
    switch (reward.LevelType) {
        case LevelType::Main: return MarkMainLevels(reward);
        case LevelType::Secret:
            MarkFromList(reward, _configs.DailyQuestConfig->GetLevels(), model.CompletedSecretLevels);
            return;
        case LevelType::Calendar: return MarkCalendarDays(reward.Dates);
        case LevelType::Story: return model.MarkCompleteStories.AddRange(ids);
        case LevelType::Collections: return model.MarkCompleteCollections.AddRange(ids);
        case LevelType::CommonEvent:
            // An event without a progress record is skipped; none is created for it.
            if (const auto event = model.CommonEventProgress.GetOr(reward.CommonEventRemoteId)) {
                event->CompletedLevels.AddRange(ids);
            }
            return;
        case LevelType::CommonKeysEvent:
            if (const auto event = model.CommonKeysEventProgress.GetOr(reward.CommonEventRemoteId)) {
                // Each listed level is stored as won with the full number of keys.
                for (const std::string& id : ids) event->CompletedLevelsKeys.Set(id, KeysOfPerfectWin);
            }
            return;
        default: throw std::out_of_range("LevelType");
    }
}

void ProgressGoodsProcessor::MarkMainLevels(const MarkLevelsCompleteReward& reward) {
    PlayerModel& model = _playerData.Model();
    GameConfig& config = *_configs.GameConfig;
    const int lastMarked =
        MarkFromList(reward, reward.IsNewLevels ? config.GetNewLevels() : config.GetLevels(), model.CompletedLevels);
    if (!reward.IsNewLevels) return;

    // The gallery must reveal the new levels up to the last one marked.
    NewLevelHistory& history = model.NewLevelHistory;
    // LevelsRevealed is a count and lastMarked an index, hence the 1. With 5 revealed and index 11
    // marked, 7 more are needed to show indices 0 to 11.
    history.CustomAdditionalRevealAmount = std::max(0, lastMarked - history.LevelsRevealed + 1);
}

/// Returns the index of the last level marked; 0 when none was.
int ProgressGoodsProcessor::MarkFromList(const MarkLevelsCompleteReward& reward, List<std::string> levels,
                                         HashSet<std::string>& completed) {
    int remaining = reward.Count;
    int lastMarked = 0;
    for (int i = 0; i < levels.Count(); ++i) {
        // Count takes levels in config order, while levels named in the reward are due wherever
        // they stand. Levels completed earlier do not use up Count: with the first of four done
        // and a Count of 2, the second and third are marked and 2 is returned.
        const bool isDue = remaining > 0 || reward.Levels.Contains(levels[i]);
        if (!isDue || !completed.Add(levels[i])) continue;
        if (remaining > 0) --remaining;
        lastMarked = i;
        _levelUtils.IncrementTotalCompleteCount(false, reward.LevelType, false);
    }
    return lastMarked;
}

void ProgressGoodsProcessor::MarkCalendarDays(const List<LevelDate>& dates) {
    for (const LevelDate& date : dates) {
        // Add is false for a day already in the set, so repeated dates are not counted twice.
        if (_playerData.Model().CompletedCalendarDays.Add(date.Midnight().DayNumber())) {
            _levelUtils.IncrementTotalCompleteCount(false, LevelType::Calendar, false);
        }
    }
}

}  // namespace Code
