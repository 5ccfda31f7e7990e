#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AchievementProgressReward;
class ConfigsProvider;
class GameAssets;
class IAchievement;
class LevelUtilsProvider;
class PlayerDataController;
class ScriptableEventsFactory;
enum class LevelType;
struct AchievementData;
struct AchievementProgress;

/// Builds the achievements once the feature has unlocked, counts in what the player did before it existed, and keeps
/// the achievements whose progress changed since their plates last showed it.
class AchievementsController : public Service {
public:
    /// Changed since their last plate; the plates read and clear it.
    HashSet<std::string> PendingAchievements;
    /// By id; empty until they are built.
    Dictionary<std::string, Ref<IAchievement>> Achievements;

    void Initialize();
    /// Whether the unlock condition holds; once it has, it holds for the rest of the run.
    bool CheckCondition();
    void InitAchievements();
    /// With it, the rewards tab takes the skin shop's place.
    bool IsEnabled() const;
    /// Whether the table of achievements has been built.
    bool IsInitialized() const { return _isBuilt; }
    /// Whether a completed stage waits to be claimed.
    bool HasUnclaimedAchievements() const;

    void AddPending(const std::string& achievementId) { PendingAchievements.Add(achievementId); }
    /// Progress granted as a reward before the achievements exist.
    void AddPendingRemoteReward(const Ref<AchievementProgressReward>& reward) { _pendingRemoteRewards.Add(reward); }
    /// An id with no achievement does nothing.
    void AddProgress(const std::string& id, int amount);

private:
    void OnLevelComplete(LevelType type);
    void InitializeMigrationProgress(const AchievementData& data, AchievementProgress& progress) const;
    int CountEarlierProgress(const AchievementData& data) const;
    void CheckRemoteRewards();

    ConfigsProvider& _configsProvider = Inject();
    ScriptableEventsFactory& _scriptableEventsFactory = Inject();
    IFactory<LevelUtilsProvider>& _levelUtilsProvider = Inject();
    GameAssets& _gameAssets = Inject();
    PlayerDataController& _playerDataController = Inject();

    List<Ref<AchievementProgressReward>> _pendingRemoteRewards;
    bool _isUnlocked = false;
    bool _isBuilt = false;
};

}  // namespace Code
