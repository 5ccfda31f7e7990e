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

/// How a card filled with the level just won on it shows the win: the gallery's completion, greying the picture and
/// uncovering it again, or standing won from the start with a spring.
enum class WonCardLook { Completion, Spring };

/// Fills the level cards of the common and keys events, and says how to start the level of one.
class EventLevelItems : public Service {
public:
    /// Shows the card as loading until the level has loaded. `progress` is null for a level that is not in play.
    /// `listEnd` is the second at which the event that lists it ends. The first card filled with a level won since
    /// it was started from a card shows the win in the given `look`, whichever card of the pool it is.
    Promise<> Fill(Handle<CommonEventGalleryItemView> item, std::string levelId, bool isCompleted,
                   Ref<LevelProgress> progress, int listEnd, WonCardLook look = WonCardLook::Completion);
    /// What starts the card's level; a level not yet won is remembered, for its card to play the win on return.
    Ref<LevelStartData> StartDataOf(const CommonEventGalleryItemView& item, LevelType type);
    static void Recycle(Handle<CommonEventGalleryItemView> item);

private:
    bool CanStartPremium() const;

    AssetProvider& _assets = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    RewardedAdsController& _rewardedAds = Inject();

    /// The level last started from a card while it was still to win.
    std::string _startedLevelId;
};

}  // namespace Code
