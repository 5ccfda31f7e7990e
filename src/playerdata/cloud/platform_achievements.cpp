/*
 * Holds the table of achievements and counts progress towards them. An amount goes first into the
 * player's record, then to the game services for each `Android` entry of its type, and then the
 * record is saved. While the player is signed out the services' part is dropped, but the record
 * still counts it.
 */
#include "playerdata/cloud/platform_achievements.h"

#include "playerdata/cloud/remote_save_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {
namespace PlatformAchievements {

using enum PlatformAchievementType;

const List<PlatformAchievement> Android{
    {"complete_any_levels", true, 100, CompleteAnyLevels},
    {"complete_secret_levels", true, 20, CompleteSecretLevels},
    {"complete_premium_levels", true, 50, CompletePremiumLevels},
    {"complete_collections_or_stories", true, 50, CompleteCollectionsOrStories},
    {"complete_cat_levels", true, 50, CompleteCatLevels},
    {"complete_bird_levels", true, 50, CompleteBirdLevels},
    {"complete_xl_levels", true, 20, CompleteXLLevels},
    {"complete_tournament", true, 10, CompleteTournament},
    {"complete_event_levels", true, 100, CompleteEventLevels},
    {"complete_digging", true, 100, CompleteDigging},
};

// Relies on the order of the enum: `CompleteCatLevels` is the fifth value, so the first five
// entries pass and those from `CompleteBirdLevels` on do not. It must stay below `Android`, which
// has to be built first.
const List<PlatformAchievement> Ios = Android.Where([](const auto& entry) { return entry.Type <= CompleteCatLevels; });

void SendAchievement(PlatformAchievementType type, int amount, PlayerDataController& playerData) {
    // `amount` is an increase and not a total: calls with 3 and 2 add 5.
    playerData.Model().PlatformAchievementProgress[type] += amount;
    for (const PlatformAchievement& achievement : Android) {
        if (achievement.Type == type) RemoteSaveController::IncrementAchievement(achievement.ID, amount);
    }
    playerData.Save();
}

}  // namespace PlatformAchievements

}  // namespace Code
