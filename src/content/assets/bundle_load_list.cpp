/*
 * Turns the player's progress and the plan's limits into a list of bundles to have on the device.
 * FillLoadList runs one adder per kind of content; the adders skip what the plan counts as in the
 * build, except AddRemoteBuildLevels, which looks for remote assets among those. Most kinds wait
 * for a number of days, while remote build levels and owned collections do not. An id can be
 * listed twice, which does no harm in LoadAssetsOnDayUpdate, as EnqueueBundleLoad ignores repeats.
 */
#include "content/assets/bundle_load_list.h"

#include <climits>

#include "content/assets/asset_provider.h"
#include "content/assets/asset_provider_utils.h"
#include "content/configs/calendar_levels_config.h"
#include "content/configs/collections_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/daily_quest_config.h"
#include "content/configs/game_config.h"
#include "content/configs/remote_bundles_config.h"
#include "content/configs/stories_config.h"
#include "foundation/utils/calendar_utils.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {
namespace {

// Sets only the label and the id; the other fields keep the defaults of LoadListItem.
LoadListItem Optional(std::string label, std::string bundleId) {
    return {.DebugLabel = std::move(label), .BundleId = std::move(bundleId)};
}

LoadListItem Required(std::string label, std::string bundleId, bool evenOffline = true) {
    return {std::move(label), true, evenOffline, std::move(bundleId)};
}

/// The entries from `first` up to but not including `end`, as far as there are any.
List<std::string> Slice(const List<std::string>& ids, int first, int end = INT_MAX) {
    List<std::string> slice;
    // Both ends are clipped, so limits from the plan may exceed the list: with 5 ids, first 3 and
    // end 10 give entries 3 and 4. A first at or past the end gives an empty list.
    for (int i = std::max(first, 0); i < std::min(end, ids.Count()); ++i) slice.Add(ids[i]);
    return slice;
}

DateTime FirstOfMonth(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

}  // namespace

REGISTER_SERVICE(BundleLoadList);

int BundleLoadList::CountBundlesToLoad(int secretLevels) {
    // Rounds up to whole bundles: 18 levels need 1, 19 need 2. The check for less than 1 is needed
    // because -1 / 18 is 0 in C++, which would make 0 levels ask for one bundle.
    return secretLevels < 1 ? 0 : (secretLevels - 1) / SecretLevelsPerBundle + 1;
}

void BundleLoadList::FillLoadList(List<LoadListItem>& list, bool ignoreLoadDays) const {
    const int days = _playerData.Model().NewLevelHistory.TimesUpdated;
    // A threshold is met on the day itself: with 3, content is due once TimesUpdated is 3.
    // ignoreLoadDays makes every kind due.
    const auto isDue = [&](int afterDays) { return ignoreLoadDays || days >= afterDays; };

    AddRemoteBuildLevels(list);
    if (isDue(_plan.MainGalleryLoadAfterDays)) AddLaterGalleryLevels(list);
    if (isDue(_plan.NewLevelsLoadAfterDays)) AddComingNewLevels(list);
    if (isDue(_plan.SecretLevelsLoadAfterDays)) AddSecretLevels(list);
    AddOwnedCollections(list);
    if (isDue(_plan.CollectionsLoadAfterDays)) AddLaterCollections(list);
    if (isDue(_plan.StoriesLoadAfterDays)) AddStories(list);
    if (isDue(_plan.CalendarAfterDays)) AddCalendarMonths(list);
}

void BundleLoadList::LoadAssetsOnDayUpdate() {
    List<LoadListItem> list;
    FillLoadList(list, false);
    for (const LoadListItem& item : list) _assetProvider.EnqueueBundleLoad(item.BundleId);
}

// Covers levels within the range the plan counts as in the build that are remote all the same. The
// player may need them already, so they are required and keep evenOffline true.
void BundleLoadList::AddRemoteBuildLevels(List<LoadListItem>& list) const {
    for (const std::string& id : Slice(_configs.GameConfig->GetLevels(), 0, _plan.MainGalleryInBuild)) {
        if (_assetProvider.IsRemoteAsset(id)) AddIfKnown(list, Required("Non remote main Level " + id, id));
    }
    for (const std::string& id : Slice(_configs.GameConfig->GetNewLevels(), 0, NewLevelsAtHand())) {
        if (_assetProvider.IsRemoteAsset(id)) AddIfKnown(list, Required("Non remote new Level " + id, id));
    }
}

void BundleLoadList::AddLaterGalleryLevels(List<LoadListItem>& list) const {
    for (const std::string& id : Slice(_configs.GameConfig->GetLevels(), _plan.MainGalleryInBuild)) {
        AddIfKnown(list, Optional("Main Gallery : " + id, id));
    }
}

void BundleLoadList::AddComingNewLevels(List<LoadListItem>& list) const {
    GameConfig& game = *_configs.GameConfig;
    const NewLevelHistory& history = _playerData.Model().NewLevelHistory;
    const int perDay = history.AdaptiveEnabled ? game.AdaptiveNewLevelsAmount : game.NewLevelGroupSize;
    // Counted from the levels revealed, not from those in the build. With 10 revealed, 6 in the
    // build, 2 days ahead and 3 per day, end is 16 and entries 10 to 15 are added. With only 2
    // revealed, end is 8 and entries 6 and 7 are added.
    const int end = history.LevelsRevealed + _plan.NewLevelsDownloadDaysAhead * perDay;
    for (const std::string& id : Slice(game.GetNewLevels(), NewLevelsAtHand(), end)) {
        AddIfKnown(list, Required("New Gallery : " + id, id, false));
    }
}

void BundleLoadList::AddSecretLevels(List<LoadListItem>& list) const {
    const int done = _playerData.Model().CompletedSecretLevels.Count();
    const int total = _configs.DailyQuestConfig->GetLevels().Count();
    // With 30 done, 10 ahead, 100 in total and 12 in the build, wanted is 28, which takes 2
    // bundles. A negative result, when the build covers enough levels, gives none.
    const int wanted = std::min(done + _plan.SecretLevelsDownloadDaysAhead, total) - _plan.SecretLevelsInBuild;
    for (int bundle = 0; bundle < CountBundlesToLoad(wanted); ++bundle) {
        // True when the player's completed levels extend into this bundle. In the same example 18
        // completed levels lie beyond the build, so bundle 0 is reached (0 < 18) and bundle 1 is
        // not (18 < 18).
        const bool reached = bundle * SecretLevelsPerBundle < done - _plan.SecretLevelsInBuild;
        AddIfKnown(list, Required("Secret Levels", AssetProviderUtils::GetSecretPrefix(bundle), reached));
    }
}

// Both lists come from the player's own data, so these collections are required and do not wait
// for a load day.
void BundleLoadList::AddOwnedCollections(List<LoadListItem>& list) const {
    for (const std::string& id : _playerData.Model().CollectionsFromEvents) {
        AddIfKnown(list, Required("Collections_Schedule", AssetProviderUtils::GetCollectionsPrefix(id)));
    }
    for (const std::string& id : _playerData.Model().ReturnBonusPendingCollections) {
        AddIfKnown(list, Required("Collections_ReturnBonus", AssetProviderUtils::GetCollectionsPrefix(id)));
    }
}

void BundleLoadList::AddLaterCollections(List<LoadListItem>& list) const {
    for (const std::string& id : Slice(_configs.CollectionsConfig->CollectionsData, _plan.CollectionsInBuild)) {
        AddIfKnown(list, Optional("Collections_Days", AssetProviderUtils::GetCollectionsPrefix(id)));
    }
}

void BundleLoadList::AddStories(List<LoadListItem>& list) const {
    // Bundle numbers start at 0 with the first story outside the build: 10 stories with 4 in the
    // build give bundles 0 to 5. The loop does not run when the build holds them all.
    for (int bundle = 0; bundle < _configs.StoriesConfig->Stories.Count() - _plan.StoriesInBuild; ++bundle) {
        AddIfKnown(list, Optional("Stories", AssetProviderUtils::GetStoriesPrefix(bundle)));
    }
}

void BundleLoadList::AddCalendarMonths(List<LoadListItem>& list) const {
    const DateTime buildDate(_plan.MonthDate.Year, _plan.MonthDate.Month, _plan.MonthDate.Day);
    // The range is widened to whole months. From 15 May, 20 days before is 25 April, which gives 1
    // April, and 20 days after is 4 June, which gives 1 June.
    const DateTime earliest = FirstOfMonth(buildDate.AddDays(-_plan.DaysBefore));
    const DateTime latest = FirstOfMonth(buildDate.AddDays(_plan.DaysAfter));
    for (const YearLevelsData& year : _configs.CalendarConfig->Years) {
        for (const MonthConfigData& month : year.Months) {
            // The key looked up is the month's asset, not the prefixed bundle id, so the entry is
            // added directly and not through AddIfKnown.
            if (!_assetProvider.HasKey(month.MonthAsset)) continue;
            const DateTime first(year.Year, month.Month, 1);
            if (CalendarUtils::IsMonthInBuild(first, earliest, latest)) continue;
            list.Add(
                {"Calendar Months", false, first == buildDate, AssetProviderUtils::GetMonthPrefix(month.MonthAsset)});
        }
    }
}

void BundleLoadList::AddIfKnown(List<LoadListItem>& list, LoadListItem item) const {
    // Ids that the catalogue lacks are dropped without a log entry, so callers can offer whole
    // config lists.
    if (_assetProvider.HasKey(item.BundleId)) list.Add(std::move(item));
}

// The border between AddRemoteBuildLevels, which stops here, and AddComingNewLevels, which starts
// here. Both must use this value, or levels would be listed twice or left out. With 6 in the build
// and 10 revealed it is 10.
int BundleLoadList::NewLevelsAtHand() const {
    return std::max(_plan.NewLevelsInBuild, _playerData.Model().NewLevelHistory.LevelsRevealed);
}

}  // namespace Code
