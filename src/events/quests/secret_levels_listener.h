#pragma once

#include "foundation/injection/service.h"

namespace Code {

enum class SecretLevelStatus { Locked, Open, Completed };

/// Unlocks secret levels as the daily streak grows.
class SecretLevelsListener : public Service {
public:
    void Initialize();

    // UNFINISHED: the gallery calls these for the daily quests card
    Event<> OnSecretLevelStart;
    void RefreshLastSeenValues() {}
    void SetMainScreenVisible(bool isVisible) {}
    void SetQuestsInMainScreen() {}

    // UNFINISHED: the win screen calls these
    SecretLevelStatus GetSecretLevelState() const { return SecretLevelStatus::Completed; }
    void SetupInWinScreen() {}
    void SetWinScreenVisible(bool isVisible) {}
    bool TryConsumeDailyStreakReward() { return false; }
};

}  // namespace Code
