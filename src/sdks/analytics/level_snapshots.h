#pragma once

#include "foundation/injection/service.h"

namespace Code {

class CalendarLevelsProvider;
class ConfigsProvider;
class InputContext;
class LevelContext;
class LevelTimerController;
class LevelUtilsProvider;
class PlayerDataController;
class PremiumLevelsHelper;
enum class LevelGameplayType;
enum class LevelType;

/// The running level at one moment, as every level event describes it.
struct GeneralLevelData {
    std::string LevelName;
    std::string LevelID;
    std::string LevelType;
    std::string Tags;
    std::string StartType;
    std::string StartSource;
    std::string StartSourceInitial;
    std::string Difficulty;
    bool HasDifficultyLabel = false;
    bool IsPremium = false;
    LevelGameplayType GameplayType{};
    int LevelStage = 1;
    int PictureCount = 0;  ///< How often the player has completed this picture.
    int LevelNumber = 0;
    std::string LevelNumberTyped;
    int NumCells = 0;
    int Colors = 0;
    int BoosterHintUse = 0;
    int BoosterBombUse = 0;
    int BoosterMagnetUse = 0;
    int BoosterGlobalHintUse = 0;
    int CurrentChain = 0;
    int MaxChain = 0;
    int ChainIndex = 0;
    int NumberWrongMoves = 0;
    int HeartsRemaining = 0;
    int HeartsRestoreUsed = 0;
    int TotalReward = 0;
    int TimePassed = 0;
    int ArrowsUnlocked = 0;
    float Zoom = 0;
    bool HasSpace = false;
    int RowsWithSpace = 0;
    int ColumnsWithSpace = 0;
};

struct CalendarLevelData {
    bool TodayLevel = false;
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Progress = 0;  ///< The percentage of the month's levels that are completed.
};

/// Reads the running level for analytics.
class LevelSnapshots : public Service {
public:
    /// Nothing, and a logged error, when no level is fully set up.
    std::optional<GeneralLevelData> GetGeneralLevelData() const;
    CalendarLevelData GetCalendarLevelData() const;
    std::string GetLevelTypeName(LevelType levelType, const std::string& levelId, bool isNewGroupLevel) const;

private:
    bool IsLevelSetUp() const;
    void FillIdentity(GeneralLevelData& snapshot) const;
    void FillBoard(GeneralLevelData& snapshot) const;
    void FillProgress(GeneralLevelData& snapshot) const;

    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    InputContext& _input = Inject();
    LevelContext& _level = Inject();
    LevelUtilsProvider& _levelUtils = Inject();
    LevelTimerController& _timer = Inject();
    CalendarLevelsProvider& _calendar = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
};

}  // namespace Code
