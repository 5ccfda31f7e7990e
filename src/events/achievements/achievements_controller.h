#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AchievementProgressReward;

/// Counts progress towards the achievements.
class AchievementsController : public Service {
public:
    void Initialize();
    // UNFINISHED: AchievementsConfig::Enabled
    bool IsEnabled() const { return true; }
    /// Whether the table of achievements has been built.
    bool IsInitialized() const { return false; }

    /// An id with no achievement does nothing.
    // UNFINISHED: pass it to the achievement
    void AddProgress(const std::string& id, int amount) {}
    // UNFINISHED: grant these once the table is built
    void AddPendingRemoteReward(const Ref<AchievementProgressReward>& reward) { _pendingRemoteRewards.Add(reward); }
    // UNFINISHED: ask the achievements
    bool HasUnclaimedAchievements() const { return false; }

private:
    List<Ref<AchievementProgressReward>> _pendingRemoteRewards;
};

}  // namespace Code
