#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/dictionary.h"
#include "engine/core/promise.h"
#include "engine/core/record.h"

/// The platform's game services: a player account with one saved game, achievements and statistics. A call that fails
/// answers false or nothing. The stand-in keeps it all in `services/game_services/`, and the player is signed in for
/// as long as `account.json` is there.
namespace Platform::GameServices {

struct Account {
    std::string Id;
    std::string Name;
    RECORD(Id, Name);
};

struct Achievement {
    std::string Id;
    std::string Title;
    std::string AchievedDescription;
    std::string UnachievedDescription;
    int Steps = 0;
    int TotalSteps = 0;  // 0 when steps alone never unlock it
    bool IsHidden = false;
    bool IsUnlocked = false;
    int64_t LastReported = 0;  // Unix seconds
    RECORD(Id, Title, AchievedDescription, UnachievedDescription, Steps, TotalSteps, IsHidden, IsUnlocked,
           LastReported);

    double Percent() const { return IsUnlocked ? 100 : TotalSteps > 0 ? 100.0 * Steps / TotalSteps : 0; }
};

using StatisticValue = std::variant<int64_t, double, std::string, bool>;

bool IsSignedIn();
Account CurrentAccount();
/// Succeeds only for a player who has signed in before.
Engine::Promise<bool> SignInSilently();
Engine::Promise<bool> SignIn();

/// An empty text when the account has no saved game.
Engine::Promise<std::optional<std::string>> ReadSavedGame();
Engine::Promise<bool> WriteSavedGame(std::string bytes);

Engine::Promise<Engine::List<Achievement>> LoadAchievements();
Engine::Promise<bool> UnlockAchievement(std::string id);
Engine::Promise<bool> IncrementAchievement(std::string id, int steps);
Engine::Promise<bool> SetStepsAtLeast(std::string id, int steps);
/// Resolves with a status when the screen closes. The stand-in lists the achievements in the log.
Engine::Promise<std::string> ShowAchievements();

/// Keeps the event until the next upload. Throws `std::invalid_argument` for one without a name.
void RecordEvent(std::string_view name, const Engine::Dictionary<std::string, StatisticValue>& properties);
Engine::Promise<> RequestEventsUpload();

}  // namespace Platform::GameServices
