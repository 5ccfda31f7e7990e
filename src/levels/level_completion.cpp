/*
 * Writes a win into the player model: which levels are done, the running counts and the flags that
 * follow from them. MarkLevelComplete sends each level type to its own record, while the Increment
 * methods keep the counts. A story does its counting inside MarkStoryLevelComplete, once, because
 * a stage by itself is not a whole level.
 */
#include "content/data/level_collection.h"
#include "content/data/month_levels_data.h"
#include "content/data/story.h"
#include "levels/level_kinds.h"
#include "levels/level_utils_provider.h"
#include "playerdata/cloud/platform_achievements.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/services/game_stats_service.h"

namespace Code {

void LevelUtilsProvider::MarkLevelComplete(const LevelProgressPayload& level, bool isNewStartTutorLevel) {
    PlayerModel& model = Model();
    // A story's levels keep this mark until its last stage, where MarkStoryLevelComplete removes
    // all of them together.
    if (level.LevelType != LevelType::Story) model.LevelsBeingRestarted.Remove(level.LevelId);

    switch (level.LevelType) {
        case LevelType::Main:
            if (isNewStartTutorLevel) {
                ++model.NewStartTutorsCompleted;
            } else {
                model.CompletedLevels.Add(level.LevelId);
            }
            break;
        case LevelType::Secret: MarkSecretLevelComplete(level); break;
        case LevelType::Story: MarkStoryLevelComplete(*level.Story); break;
        case LevelType::Collections: MarkCollectionLevelComplete(level); break;
        default: Kind(level.LevelType).MarkLevelComplete(level);
    }

    // Asked after the switch, so that the level just won is taken into account.
    if (GetFirstIncompleteTutorialLevel().empty()) model.TutorialLevelsCompleted = true;
    if (!model.CompletedLevels.IsEmpty()) model.CompletedAtLeastOneNormalLevel = true;
}

void LevelUtilsProvider::MarkSecretLevelComplete(const LevelProgressPayload& level) {
    SecretLevelState& secret = Model().SecretLevelState;
    const bool isFirstTime = Model().CompletedSecretLevels.Add(level.LevelId);
    // The state moves on just for the level it points at, and on a replay only when that counts as
    // new.
    if (secret.CurrentLevel == level.LevelId && (isFirstTime || level.IsCountsAsNewLevel)) secret.CompleteLevel();
}

void LevelUtilsProvider::MarkStoryLevelComplete(const Story& story) {
    PlayerModel& model = Model();
    const Ref<StoryProgress> progress = model.StoriesProgress.GetOr(story.ID());
    // The step is counted before the comparison: a win at index StoryLength - 1 reaches
    // StoryLength and goes on to the counting, an earlier one stops here.
    if (!progress || ++progress->LevelIndex < StoryLength) return;

    OnPreNotRestartComplete.Raise();
    ++model.TotalCompleteCount;
    _gameStats.RecordProgress(++model.NonRestartCompleteCount);
    for (const std::string& id : story.Levels) model.LevelsBeingRestarted.Remove(id);
    if (model.CompletedStories.Add(story.ID())) {
        PlatformAchievements::SendAchievement(PlatformAchievementType::CompleteCollectionsOrStories, 1, _playerData);
        OnStoryCompleted.Raise();
    }
    OnNotRestartComplete.Raise(LevelType::Story);
}

void LevelUtilsProvider::MarkCollectionLevelComplete(const LevelProgressPayload& level) {
    Ref<CollectionProgress>& progress = Model().CollectionsProgress[level.Collection->ID()];
    if (!progress) progress = New<CollectionProgress>();
    progress->CompletedLevels.Add(level.LevelId);

    const bool isWhole = progress->CompletedLevels.Count() >= level.Collection->Levels.Count();
    // The reward comes on the change to whole: with 10 levels, the tenth pays and a replay does
    // not. If the collection then grows to 12, a win that makes 11 clears the flag, and the
    // twelfth pays again.
    const bool wasWhole = std::exchange(progress->AllLevelsCompleted, isWhole);
    if (!isWhole || wasWhole) return;
    PlatformAchievements::SendAchievement(PlatformAchievementType::CompleteCollectionsOrStories, 1, _playerData);
    OnCollectionComplete.Raise();
}

// A replay adds to the total alone. A first win of an initial tutorial level adds to no count, yet
// both events are still raised.
void LevelUtilsProvider::IncrementTotalCompleteCount(bool restart, LevelType type, bool isInitialTutorLevel) {
    PlayerModel& model = Model();
    const bool counts = !isInitialTutorLevel;
    if (counts) ++model.TotalCompleteCount;
    if (restart) return;

    const bool isRegular = type == LevelType::Main || type == LevelType::Secret || type == LevelType::Calendar;
    if (counts && isRegular) ++model.RegularCompleteCount;
    // Listeners of this event see NonRestartCompleteCount as it was before the win, those of
    // OnNotRestartComplete as it is after.
    OnPreNotRestartComplete.Raise();
    if (counts) _gameStats.RecordProgress(++model.NonRestartCompleteCount);
    OnNotRestartComplete.Raise(type);
}

void LevelUtilsProvider::IncrementPictureCompleteCount(const std::string& levelId) {
    ++Model().PictureCompleteCount[levelId];
}

}  // namespace Code
