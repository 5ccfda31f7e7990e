/*
 * Builds bundle ids from a type and a suffix, and finds the type again from an id, both through
 * the BundleKinds table. The table is indexed by the value of BundleType, so its entries must stay
 * in the order of that enum. GetStoryInfo stands apart: it loads a story's levels through the
 * asset provider and collects their main sprites.
 */
#include "content/assets/asset_provider_utils.h"

#include "content/assets/asset_provider.h"
#include "content/data/story.h"
#include "levels/data/level_data.h"

namespace Code {
namespace {

struct BundleKind {
    std::string Prefix;
    std::string AnalyticsName;
};

/// By `BundleType`.
const List<BundleKind> BundleKinds{
    {"___unknown___", "unknown"},  {"remote_gallery_", "main_gallery"},   {"remote_secret_", "secret"},
    {"remote_new_", "new_levels"}, {"remote_collection_", "collections"}, {"remote_month_", "daily_calendar"},
    {"remote_story_", "stores"},   {"remote_game_event_", "game_event"},
};

// Secret with the suffix "3" gives "remote_secret_3".
std::string BundleId(BundleType type, const std::string& suffix) {
    return BundleKinds[type].Prefix + suffix;
}

}  // namespace

namespace AssetProviderUtils {

std::string GetGalleryPrefix(int levelIndex) {
    return BundleId(BundleType::MainGallery, ToString(levelIndex));
}

std::string GetGalleryAltPrefix(int levelIndex) {
    return BundleId(BundleType::MainGallery, "alt" + ToString(levelIndex));
}

std::string GetSecretPrefix(int levelIndex) {
    return BundleId(BundleType::Secret, ToString(levelIndex));
}

std::string GetNewLevelPrefix(int levelIndex) {
    return BundleId(BundleType::NewLevels, ToString(levelIndex));
}

// Here "alt" is followed by an underscore, unlike in the gallery ids: level 5 gives
// "remote_new_alt_5" here, but "remote_gallery_alt5" there.
std::string GetNewLevelAltPrefix(int levelIndex) {
    return BundleId(BundleType::NewLevels, "alt_" + ToString(levelIndex));
}

std::string GetCollectionsPrefix(const std::string& collectionId) {
    return BundleId(BundleType::Collections, collectionId);
}

std::string GetMonthPrefix(const std::string& monthId) {
    return BundleId(BundleType::DailyCalendar, monthId);
}

std::string GetStoriesPrefix(int storyIndex) {
    return BundleId(BundleType::Stories, ToString(storyIndex));
}

std::string GetGameEventPrefix(const std::string& gameEventId) {
    return BundleId(BundleType::GameEvent, gameEventId);
}

BundleType GetBundleTypeFromBundleId(const std::string& bundleId) {
    // The first entry whose prefix occurs anywhere in the id wins, so a new prefix must not
    // contain an earlier one. An id with "remote_month_" matches at index 5, DailyCalendar; no
    // match gives -1 and so Unknown.
    const int index = BundleKinds.FindIndex([&](const BundleKind& kind) { return Contains(bundleId, kind.Prefix); });
    return index < 0 ? BundleType::Unknown : static_cast<BundleType>(index);
}

std::string BundleTypeString(BundleType type) {
    return BundleKinds[type].AnalyticsName;
}

Promise<Ref<StoryInfo>> GetStoryInfo(AssetProvider& assetProvider, Ref<Story> story) {
    // All levels start loading before the first wait, so they load side by side. The results keep
    // the order of story->Levels.
    const auto loads = story->Levels.Select([&](const std::string& id) { return assetProvider.Load<LevelData>(id); });
    const List<Ref<LevelData>> levels = co_await Promises::Collect(loads);

    const auto info = New<StoryInfo>();
    info->Story = story;
    // Extra levels are ignored, and a story with fewer leaves the remaining sprites at their
    // default.
    for (int i = 0; i < std::min(levels.Count(), Story::LayerCount); ++i) info->Sprites[i] = levels[i]->MainSprite;
    co_return info;
}

}  // namespace AssetProviderUtils

}  // namespace Code
