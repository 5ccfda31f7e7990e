/*
 * Takes one won level through a fixed chain: achievements and statistics, tags, counters,
 * completion marks, analytics, the followers of a win, and last the progress record and the timer.
 * CompleteLevel drives it and decides from the level's state before the win which steps apply, so
 * that state is read first. The counters and marks go into the shared player model, where later
 * steps read them. OnLevelComplete is raised once all of it is in place.
 */
#include "levels/level_complete_listener.h"

#include "content/configs/configs_provider.h"
#include "content/configs/custom_levels_config.h"
#include "content/configs/new_start_config.h"
#include "ecs/rules/game_variables.h"
#include "engine/core/static.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_kinds.h"
#include "levels/level_timer_controller.h"
#include "levels/level_utils_provider.h"
#include "levels/premium_levels_helper.h"
#include "playerdata/cloud/platform_achievements.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/services/game_stats_service.h"

namespace Code {

REGISTER_SERVICE(LevelCompleteListener);

namespace {

using Achievement = PlatformAchievementType;

// One event behind both functions below: what Invoke raises reaches the listeners added through
// OnGoldenTilesAcquired.
Static<Event<int>> goldenTilesAcquired;

}  // namespace

Event<int>& GoldenTilesEvent::OnGoldenTilesAcquired() {
    return *goldenTilesAcquired;
}

void GoldenTilesEvent::Invoke(int amount) {
    goldenTilesAcquired->Raise(amount);
}

void LevelCompleteListener::CompleteLevel(const Ref<LevelData>& levelData, const LevelProgressPayload& level,
                                          Ref<LevelProgress> progress, bool finishedWithMaxHearts, bool infiniteHearts,
                                          bool sendAnalytics) {
    const int number = _levels.GetLevelNumber(level);
    // Read before anything is marked: after MarkLevelComplete a first win would look like a
    // replay.
    const bool wasCompleted = _levels.IsLevelCompleted(level);
    // A finished level with IsCountsAsNewLevel set gives wasCompleted true and isNew true: it can
    // earn achievements and is marked again, yet the counters below still treat it as a replay.
    const bool isNew = !wasCompleted || level.IsCountsAsNewLevel;
    const bool isXl = DataUtils::IsXlLevel(*levelData, _configs);
    const bool isInitialTutorial =
        _configs.NewStartConfig->Enabled && _levels.GetTutorialLevelInfo(level.LevelId).IsTutorial;

    if (isNew && !isInitialTutorial) {
        ReportAchievements(level, isXl, finishedWithMaxHearts);
        ReportStatistics(level.LevelType, progress, isXl);
    }
    // Runs for replays too; the set of ids kept for each tag filters out repeats.
    CheckTagLevelComplete(*levelData);
    // A story counts once, when its last stage is marked.
    if (level.LevelType != LevelType::Story) {
        _levels.IncrementPictureCompleteCount(level.LevelId);
        _levels.IncrementTotalCompleteCount(wasCompleted, level.LevelType, isInitialTutorial);
    }

    const bool isCustom = IsCustomLevel(_playerData.Model().NonRestartCompleteCount);
    if (isNew) _levels.MarkLevelComplete(level, isInitialTutorial);
    if (sendAnalytics) {
        if (isNew)
            AnalyticsFacade::SendLevelCustomComplete(isXl, isCustom, _playerData.Model().NonRestartCompleteCount);
        _analytics.SendLevelFinish(LevelEndType::Win);
        // A story is one level to the counters: its earlier stages tell of themselves as stages only.
        const bool isEarlyStage =
            level.LevelType == LevelType::Story && level.StoryIndex < LevelUtilsProvider::StoryLength - 1;
        if (!isEarlyStage)
            AnalyticsFacade::SendLevelFinished(number, level.LevelId, levelData->ID(), wasCompleted, level.LevelType,
                                               _levelTimer.Seconds(), infiniteHearts);
    }

    _kinds.FollowLevelWin();
    SaveLevelMinFails(progress, level.LevelId);
    // The by-value `progress` keeps the record alive here even when the model drops it.
    _levels.RemoveLevelProgress(level, false);
    _levelTimer.DeactivateTimer();
    OnLevelComplete.Raise(level.LevelType);
}

void LevelCompleteListener::ReportAchievements(const LevelProgressPayload& level, bool isXl,
                                               bool finishedWithMaxHearts) {
    const auto report = [this](Achievement achievement, const Event<>& event) {
        PlatformAchievements::SendAchievement(achievement, 1, _playerData);
        event.Raise();
    };

    PlatformAchievements::SendAchievement(Achievement::CompleteAnyLevels, 1, _playerData);
    if (finishedWithMaxHearts) OnLevelEndWithMaxHearts.Raise();
    if (_premiumLevels.IsPremiumLevel(level.LevelId))
        report(Achievement::CompletePremiumLevels, OnPremiumLevelComplete);
    if (isXl) report(Achievement::CompleteXLLevels, OnXlLevelComplete);

    // The four event types share one achievement and one event. A type outside the cases, such as
    // Main, earns just what was reported above.
    switch (level.LevelType) {
        case LevelType::Secret: report(Achievement::CompleteSecretLevels, OnSecretLevelComplete); break;
        case LevelType::CommonEvent:
        case LevelType::BookEvent:
        case LevelType::TravelEvent:
        case LevelType::CommonKeysEvent:
            report(Achievement::CompleteEventLevels, OnLevelThatCountsAsEventLevelComplete);
            break;
        default: break;
    }
}

void LevelCompleteListener::ReportStatistics(LevelType type, const Ref<LevelProgress>& progress, bool isXl) {
    if (_variables.GodlenCoinsClicked > 0) GoldenTilesEvent::Invoke(_variables.GodlenCoinsClicked);
    // Without a record the gold is 0 and nothing is recorded for it, while the fails go out as -1,
    // which keeps an unknown count apart from a flawless 0. CollectedGold 3 and InstantGold 2 make
    // 5.
    const int gold = progress ? progress->CollectedGold + progress->InstantGold : 0;
    if (gold > 0) _gameStats.RecordGoldenTilesCollected(gold);
    _gameStats.RecordLevelCompleted(progress ? progress->Fails : -1, type == LevelType::Secret, isXl);
}

void LevelCompleteListener::CheckTagLevelComplete(const LevelData& levelData) {
    for (const LevelTag tag : levelData.Tags) {
        // Add tells whether the id is new under this tag. A level with two tags is checked under
        // each of them, and a repeated win raises nothing.
        if (!_playerData.Model().CompletedLevelsByTag[static_cast<int>(tag)].Add(levelData.ID())) continue;
        if (tag == LevelTag::Birds)
            PlatformAchievements::SendAchievement(Achievement::CompleteBirdLevels, 1, _playerData);
        if (tag == LevelTag::Cat) PlatformAchievements::SendAchievement(Achievement::CompleteCatLevels, 1, _playerData);
        OnTagLevelComplete.Raise(tag, levelData.ID());
    }
}

bool LevelCompleteListener::IsCustomLevel(int levelNumber) const {
    return _configs.CustomLevelsConfig->AndroidCustomLevels.Contains(levelNumber);
}

void LevelCompleteListener::SaveLevelMinFails(const Ref<LevelProgress>& progress, const std::string& levelId) {
    if (!progress) return;
    Dictionary<std::string, int>& fewest = _playerData.Model().LevelMinFails;
    // The level's own fails stand in for a missing entry, so a first win with 3 stores 3. Later, 5
    // leaves the 3 and 1 replaces it.
    fewest.Set(levelId, std::min(progress->Fails, fewest.GetOr(levelId, progress->Fails)));
}

}  // namespace Code
