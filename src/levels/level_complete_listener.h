#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AnalyticsFacade;
class ConfigsProvider;
class GameStatsService;
class GameVariables;
class LevelKinds;
class LevelTimerController;
class LevelUtilsProvider;
class PlayerDataController;
class PremiumLevelsHelper;
enum class LevelTag;
enum class LevelType;
struct LevelData;
struct LevelProgress;
struct LevelProgressPayload;

/// Tells of the golden tiles won in a level, once it is completed.
namespace GoldenTilesEvent {
Event<int>& OnGoldenTilesAcquired();
void Invoke(int amount);
}  // namespace GoldenTilesEvent

/// Records a won level and tells quests, events, achievements and tutorials about it. The caller saves afterwards.
class LevelCompleteListener : public Service {
public:
    /// The last step of every completion.
    Event<LevelType> OnLevelComplete;
    /// The number of arrows, and whether it was an event's level.
    Event<int, bool> OnLinesLevelComplete;
    /// Once for each tag of each level.
    Event<LevelTag, std::string> OnTagLevelComplete;

    // These are not raised for a replay, unless it counts as a new level.
    Event<> OnLevelEndWithMaxHearts;
    Event<> OnPremiumLevelComplete;
    Event<> OnXlLevelComplete;
    Event<> OnSecretLevelComplete;
    Event<> OnLevelThatCountsAsEventLevelComplete;

    /// `progress` may be null.
    void CompleteLevel(const Ref<LevelData>& levelData, const LevelProgressPayload& level, Ref<LevelProgress> progress,
                       bool finishedWithMaxHearts, bool infiniteHearts, bool sendAnalytics);
    void CompleteLinesLevel(int arrowCount, bool isEventLevel) { OnLinesLevelComplete.Raise(arrowCount, isEventLevel); }
    void CheckTagLevelComplete(const LevelData& levelData);

private:
    void ReportAchievements(const LevelProgressPayload& level, bool isXl, bool finishedWithMaxHearts);
    void ReportStatistics(LevelType type, const Ref<LevelProgress>& progress, bool isXl);
    bool IsCustomLevel(int levelNumber) const;
    void SaveLevelMinFails(const Ref<LevelProgress>& progress, const std::string& levelId);

    AnalyticsFacade& _analytics = Inject();
    GameStatsService& _gameStats = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    LevelUtilsProvider& _levels = Inject();
    GameVariables& _variables = Inject();
    LevelTimerController& _levelTimer = Inject();
    PlayerDataController& _playerData = Inject();
    LevelKinds& _kinds = Inject();
    ConfigsProvider& _configs = Inject();
};

}  // namespace Code
