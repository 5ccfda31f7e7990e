#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class CommonEventGalleryItemView;
class ConfigsProvider;
class PlayerDataController;
class PremiumLevelsHelper;
class RewardedAdsController;
enum class LevelType;
struct LevelProgress;
struct LevelStartData;

/// Fills the level cards of the common and keys events, and says how to start the level of one.
class EventLevelItems : public Service {
public:
    /// Shows the card as loading until the level has loaded. `progress` is null for a level that is not in play.
    /// `listEnd` is the second at which the event that lists it ends.
    Promise<> Fill(Handle<CommonEventGalleryItemView> item, std::string levelId, bool isCompleted,
                   Ref<LevelProgress> progress, int listEnd);
    Ref<LevelStartData> StartDataOf(const CommonEventGalleryItemView& item, LevelType type) const;
    static void Recycle(Handle<CommonEventGalleryItemView> item);

private:
    bool CanStartPremium() const;

    AssetProvider& _assets = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    RewardedAdsController& _rewardedAds = Inject();
};

}  // namespace Code
