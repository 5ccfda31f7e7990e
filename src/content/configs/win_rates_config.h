#pragma once

#include "foundation/prelude.h"

namespace Code {

struct LevelData;

struct MotivationTermData {
    std::string MotivationTerm;
    bool NeedToShowLoseRateInTerm = false;

    RECORD(MotivationTerm, NeedToShowLoseRateInTerm);
};

/// One sweep of the board, which removes every arrow that is free.
struct StepData {
    int ArrowsRemoved = 0;
    int TotalArrows = 0;
    float Ratio = 0;
};

struct ComplexityData {
    bool Valid = false;
    List<float> SortedSteps;
    List<StepData> Steps;
    float Median = 0;
};

/// When a level counts as hard enough for a word of encouragement, and what is said.
struct WinRatesConfig {
    bool StartMotivationEnabled = false;
    bool WinMotivationEnabled = false;
    float DifficultyMotivationPercent = 0;
    float MotivationCloseDelay = 0;
    /// A level missing from the table qualifies up to this median complexity, and quotes a rate from the range below.
    float NonWinRateMedian = 0;
    float NonWinRateRandomMin = 0;
    float NonWinRateRandomMax = 0;
    List<MotivationTermData> StartMotivationTerms;
    List<MotivationTermData> WinMotivationTerms;
    Dictionary<std::string, float> LevelsWinRates;  ///< percent, by level id

    RECORD(StartMotivationEnabled, WinMotivationEnabled, DifficultyMotivationPercent, MotivationCloseDelay,
           NonWinRateMedian, NonWinRateRandomMin, NonWinRateRandomMax, StartMotivationTerms, WinMotivationTerms,
           LevelsWinRates);

    /// Reads the "WinRates" table, whose values are hundredths of a percent.
    void Initialize(std::string_view text);

    /// The median share of arrows that are free while the board is cleared sweep by sweep.
    static ComplexityData CalculateMedianComplexity(const LevelData& level);
};

}  // namespace Code
