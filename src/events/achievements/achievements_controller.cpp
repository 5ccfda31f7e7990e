/*
 * Builds the achievements from the config as soon as the unlock condition holds, either at start
 * or after a later level. Each one gets a saved entry and a one-time count of earlier play before
 * it starts listening for events. Progress granted as a reward waits in a list until the table is
 * built and then goes through `AddProgress` like the rest. The saved entries, not the achievement
 * objects, hold the counts and claims that `HasUnclaimedAchievements` reads.
 */
#include "events/achievements/achievements_controller.h"

#include "content/assets/game_assets.h"
#include "content/configs/achievements_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/level_tags_config.h"
#include "content/data/achievement_data.h"
#include "events/achievements/achievement_kinds.h"
#include "events/achievements/achievement_progress.h"
#include "levels/level_utils_provider.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "scripted/scriptable_events_factory.h"

namespace Code {

REGISTER_SERVICE(AchievementsController);

void AchievementsController::Initialize() {
    if (!_configsProvider.AchievementsConfig->Enabled) return;
    if (CheckCondition()) return InitAchievements();
    // Still locked, so the condition is tried again after each such completion until it holds.
    _levelUtilsProvider.Resolve<LevelUtilsProvider>()->OnNotRestartComplete.Connect(
        this, &AchievementsController::OnLevelComplete);
}

void AchievementsController::OnLevelComplete(LevelType) {
    if (!CheckCondition()) return;
    // Disconnected before building, so that later levels do not build the table again.
    _levelUtilsProvider.Resolve<LevelUtilsProvider>()->OnNotRestartComplete.Disconnect(this);
    InitAchievements();
}

bool AchievementsController::CheckCondition() {
    // Only a positive answer is remembered; a negative one is worked out afresh at each call.
    if (_isUnlocked) return true;
    const auto& condition = _configsProvider.AchievementsConfig->Condition;
    _isUnlocked = ScriptableEventsExtensions::CheckCondition(condition, _scriptableEventsFactory);
    return _isUnlocked;
}

bool AchievementsController::IsEnabled() const {
    return _configsProvider.AchievementsConfig->Enabled;
}

void AchievementsController::InitAchievements() {
    Achievements.Clear();
    _isBuilt = true;
    auto& saved = _playerDataController.Model().AchievementsProgress;
    for (const std::string& id : _configsProvider.AchievementsConfig->Achievements) {
        const Ref<AchievementData> data = _gameAssets.Achievements.GetOr(id);
        if (!data) continue;
        const Ref<IAchievement> achievement = _scriptableEventsFactory.Create(data->Achievement);
        // Finished achievements enter the table too, but stay uninitialised, so `AddProgress` on
        // them has no effect.
        Achievements.Set(id, achievement);

        if (!saved.ContainsKey(id)) saved.Set(id, New<AchievementProgress>());
        AchievementProgress& progress = *saved.At(id);
        // Has to precede `Initialize`, which checks the current stage and saves: earlier play must
        // already be in the count by then.
        if (!progress.IsInitialized) InitializeMigrationProgress(*data, progress);
        // A finished achievement counts nothing more.
        if (progress.CompletedStages < data->Stages.Count()) {
            achievement->Initialize(data, *this, _playerDataController);
        }
    }
    // Comes last, because `AddProgress` finds its target in the table filled above.
    CheckRemoteRewards();
}

/// Counts in what the player did before the achievement existed. The next save writes it.
void AchievementsController::InitializeMigrationProgress(const AchievementData& data,
                                                         AchievementProgress& progress) const {
    int count = CountEarlierProgress(data);
    // Unlike `CheckComplete`, this passes several stages in one go. With requirements of 5, 10 and
    // 20, a count of 18 leaves 13, then 3, which gives two completed stages and a progress of 3.
    for (int stage = 0; count > 0 && stage < data.Stages.Count() && count >= data.Stages[stage].Required; ++stage) {
        count -= data.Stages[stage].Required;
        ++progress.CompletedStages;
    }
    if (count > 0) progress.Progress = count;
    // Set even when nothing was found, so that play from now on is not counted a second time as
    // earlier play.
    progress.IsInitialized = true;
}

// Only the kinds handled below can be worked out from the save; any other starts from 0.
int AchievementsController::CountEarlierProgress(const AchievementData& data) const {
    const PlayerModel& model = _playerDataController.Model();
    const auto& kind = data.Achievement;
    int count = 0;
    if (!kind) return count;
    if (const auto tag = kind.As<CompleteTagLevels>()) {
        const auto& tagged = _configsProvider.LevelTagsConfig->TagsLevels;
        if (!tagged.ContainsKey(tag->Tag)) return count;
        for (const std::string& id : tagged.At(tag->Tag)) count += model.CompletedLevels.Contains(id) ? 1 : 0;
    } else if (kind.Is<SecretLevelCompleted>()) {
        count = model.CompletedSecretLevels.Count();
    } else if (kind.Is<CollectionsAndStoriesCompleted>()) {
        count = model.CompletedStories.Count();
        for (const auto& [id, collection] : model.CollectionsProgress) count += collection->AllLevelsCompleted ? 1 : 0;
    } else if (kind.Is<CalendarMonthCompleted>()) {
        for (const auto& [month, claimed] : model.CalendarClaimedRewards) {
            // A month counts only when all its rewards are claimed: flags of true, true and false
            // add nothing.
            count += claimed.All([](bool flag) { return flag; }) ? 1 : 0;
        }
    }
    return count;
}

void AchievementsController::CheckRemoteRewards() {
    // The list is emptied before the loop, so each reward is applied once, and one added meanwhile
    // lands in the new list.
    for (const Ref<AchievementProgressReward>& reward : std::exchange(_pendingRemoteRewards, {})) {
        AddProgress(reward->ID, reward->AddProgress);
    }
}

void AchievementsController::AddProgress(const std::string& id, int amount) {
    if (const Ref<IAchievement> achievement = Achievements.GetOr(id)) achievement->AddProgress(amount);
}

bool AchievementsController::HasUnclaimedAchievements() const {
    const AchievementsConfig& config = *_configsProvider.AchievementsConfig;
    if (!config.Enabled || !config.IsTabVisible) return false;
    const auto& saved = _playerDataController.Model().AchievementsProgress;
    return config.Achievements.Any([&](const std::string& id) {
        const Ref<AchievementData> data = _gameAssets.Achievements.GetOr(id);
        const Ref<AchievementProgress> progress = saved.GetOr(id);
        if (!data || !progress) return false;
        // Claims go in order, and -1 means none yet. With two completed stages and stage 0
        // claimed, `next` is 1 and waits; once stage 1 is claimed, `next` is 2 and nothing does.
        // The second bound covers a save with more completed stages than the config now lists.
        const int next = progress->LastClaimedRewards + 1;
        return next < progress->CompletedStages && next < data->Stages.Count();
    });
}

}  // namespace Code
