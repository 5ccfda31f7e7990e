#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

class AssetProvider;
enum class BundleType;
struct Story;

/// A story with the pictures of its three levels.
struct StoryInfo {
    Ref<Code::Story> Story;
    List<Sprite> Sprites = List<Sprite>::Filled(3);
};

namespace AssetProviderUtils {

// The ids of downloadable bundles.
std::string GetGalleryPrefix(int levelIndex);
std::string GetGalleryAltPrefix(int levelIndex);
std::string GetSecretPrefix(int levelIndex);
std::string GetNewLevelPrefix(int levelIndex);
std::string GetNewLevelAltPrefix(int levelIndex);
std::string GetCollectionsPrefix(const std::string& collectionId);
std::string GetMonthPrefix(const std::string& monthId);
std::string GetStoriesPrefix(int storyIndex);
std::string GetGameEventPrefix(const std::string& gameEventId);

BundleType GetBundleTypeFromBundleId(const std::string& bundleId);
/// The name that analytics knows the type by.
std::string BundleTypeString(BundleType type);

Promise<Ref<StoryInfo>> GetStoryInfo(AssetProvider& assetProvider, Ref<Story> story);

}  // namespace AssetProviderUtils
}  // namespace Code
