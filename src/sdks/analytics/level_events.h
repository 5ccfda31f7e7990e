#pragma once

#include "foundation/prelude.h"

namespace Code {

class AnalyticsParameters;
enum class LevelType;

enum class LevelEndType { Win, Lose, Leave, GameClosed, LoseTimer };
enum class ResultWindowAction { open, close_gallery, close_next_level, close_secret_level };

/// How hearts were bought back: for a price, with an ad or a ticket, or through an offer.
enum class RestoreHeartType { Price, Ad, Offer };

struct LinesLevelAnalyticsData {
    std::string LevelName;
    int LevelNumber = 0;
    std::string Difficulty;
    int Time = 0;
    int ArrowsUnlocked = 0;
    int ArrowsTotal = 0;
    int Fails = 0;
    int HeartsLeft = 0;
    int HeartsRestoreUsed = 0;
    int TotalReward = 0;
    std::string EventName;
    int EventNum = 0;
    int Timer = 0;
    int Progress = 0;
};

/// The analytics events of a level that need nothing but their arguments, and the flags the level flow keeps for
/// the others.
class LevelEvents {
public:
    /// True from the first level start of a run.
    static bool CanGatherLevelFinish();
    static void SetCanGatherLevelFinish(bool value);
    /// True while a level's data is fully set up.
    static bool LevelInitialized();
    static void SetLevelInitialized(bool value);

    static void SendLevelStarted(int levelNumber, std::string_view levelId, std::string_view levelName, bool isRestart,
                                 LevelType levelType, bool storyNextStage, bool isInfiniteHearts);
    static void SendLevelFinished(int levelNumber, std::string_view levelId, std::string_view levelName, bool isRestart,
                                  LevelType levelType, int duration, bool isInfiniteHeartsActive);
    static void SendLevelCustomComplete(bool isXl, bool custom, int levelNum);

    static void SendLinesLevelStart(const LinesLevelAnalyticsData& data);
    static void SendLinesLevelFinish(const LinesLevelAnalyticsData& data, LevelEndType levelEndType);
    static void SendLinesHeartsRestore(const LinesLevelAnalyticsData& data, RestoreHeartType restoreType, int amount,
                                       int cost);

    /// The "restore_type" and "value" of bought-back hearts.
    static AnalyticsParameters GetRestoreTypeNames(RestoreHeartType restoreType, int amount, int cost);
};

namespace AnalyticsExtensions {

/// "level_7" for each of the first ten levels and for every tenth after them.
std::optional<std::string> GetLevelNumberCustom(int levelNumber);

}  // namespace AnalyticsExtensions

}  // namespace Code
