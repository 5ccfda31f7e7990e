#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Unlocks secret levels as the daily streak grows.
class SecretLevelsListener : public Service {
public:
    void Initialize();

    // UNFINISHED: the gallery calls these for the daily quests card
    Event<> OnSecretLevelStart;
    void RefreshLastSeenValues() {}
    void SetMainScreenVisible(bool isVisible) {}
    void SetQuestsInMainScreen() {}
};

}  // namespace Code
