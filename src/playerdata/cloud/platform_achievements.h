#pragma once

#include "foundation/prelude.h"

namespace Code {

class PlayerDataController;

NAMED_ENUM(PlatformAchievementType, CompleteAnyLevels, CompleteSecretLevels, CompletePremiumLevels,
           CompleteCollectionsOrStories, CompleteCatLevels, CompleteBirdLevels, CompleteXLLevels, CompleteTournament,
           CompleteEventLevels, CompleteDigging, PlatformAchievementType_COUNT);

struct PlatformAchievement {
    std::string ID;
    bool Incremental = false;
    int MaxAmount = 0;
    PlatformAchievementType Type{};
};

/// The achievements that are registered with the platforms' game services.
namespace PlatformAchievements {

extern const List<PlatformAchievement> Android;
extern const List<PlatformAchievement> Ios;

/// Counts the progress in the player's record, and passes it on to the game services.
void SendAchievement(PlatformAchievementType type, int amount, PlayerDataController& playerData);
/// That platform's services are not connected, so nothing is counted.
inline void CountAchievementIOS(PlatformAchievementType, int /*progress*/) {}

}  // namespace PlatformAchievements
}  // namespace Code
