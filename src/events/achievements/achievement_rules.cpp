/*
 * Applies progress changes to the saved model for the `Achievement` template. `InitProgress` must
 * come first, since the other two functions expect the entry to exist; `AddToProgress` only
 * changes the count, and `CheckComplete` then moves the stage on, saves and marks the achievement
 * as pending.
 */
#include "content/data/achievement_data.h"
#include "events/achievements/achievement.h"
#include "events/achievements/achievement_progress.h"
#include "events/achievements/achievements_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code::AchievementRules {
namespace {

AchievementProgress& ProgressOf(const AchievementData& config, PlayerDataController& playerData) {
    return *playerData.Model().AchievementsProgress.At(config.id);
}

}  // namespace

void InitProgress(const AchievementData& config, PlayerDataController& playerData) {
    auto& all = playerData.Model().AchievementsProgress;
    if (!all.ContainsKey(config.id)) all.Set(config.id, New<AchievementProgress>());
}

void AddToProgress(const AchievementData& config, PlayerDataController& playerData, int amount) {
    ProgressOf(config, playerData).Progress += amount;
}

void CheckComplete(const AchievementData& config, AchievementsController& controller,
                   PlayerDataController& playerData) {
    AchievementProgress& progress = ProgressOf(config, playerData);
    const int stages = config.Stages.Count();
    // Once all stages are done the last one's requirement still applies, as the limit for further
    // counting. The list must hold at least one stage.
    const int required = config.Stages[std::min(progress.CompletedStages, stages - 1)].Required;
    if (progress.Progress >= required) {
        if (progress.CompletedStages >= stages) {
            progress.Progress = required;
            playerData.Save();
            return;
        }
        ++progress.CompletedStages;
        // The surplus carries over. With stages of 10 and 20, a progress of 35 becomes stage 1
        // with 25, and the second stage completes only at the next check.
        progress.Progress -= required;
    }
    playerData.Save();
    controller.AddPending(config.id);
}

}  // namespace Code::AchievementRules
