#pragma once

#include "content/configs/heart_restore.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"

namespace Code {

NAMED_ENUM(TimerLevelDifficulty, Normal, Hard, SuperHard);

/// One difficulty band.
struct LevelDifficultyData {
    bool Visible = false;
    int Hearts = 0;
    Engine::Color Color;
    std::string AnalyticsName;
    std::string Term;
    Ref<ICurrency> WinLevelReward;

    RECORD(Visible, Hearts, Color, AnalyticsName, Term, WinLevelReward);
};

/// Levels of more than `Min` and at most `Max` cells have this difficulty.
struct DifficultyRangeData {
    static constexpr int MaxArrowCount = 800;

    int Difficulty = 0;
    int Min = 0;
    int Max = 0;
    float TimerModeModifier = 1;

    RECORD(Difficulty, Min, Max, TimerModeModifier);
};

struct DifficultyParameterData {
    List<DifficultyRangeData> Data;

    RECORD(Data);
};

struct TimerModeDifficultyData {
    TimerLevelDifficulty Difficulty{};
    Engine::Color Color;
    Engine::Color TextMaterialColor;
    Engine::Color ButtonsBgColor;
    Engine::Color ButtonsFgColor;
    std::string Term;
    std::string TermFull;

    RECORD(Difficulty, Color, TextMaterialColor, ButtonsBgColor, ButtonsFgColor, Term, TermFull);
};

/// The difficulty bands, and what it takes to go on after running out of hearts or energy.
struct GameDifficultyConfig {
    HeartRestoreType HeartsAdRestore{};
    HeartRestoreType NoHeartsOfferHeartRestore{};
    HeartRestoreType PriceRestoreType{};
    bool UseMistakeChains = false;
    bool PriceHeartRestoreEnabled = false;
    bool LavaPriceHeartRestoreEnabled = false;
    /// By the number of restores already used in the level. The last entry repeats.
    List<HeartRestoreData> RestartPriceData;

    HeartRestoreType NoHeartsOfferEnergyRestore{};
    HeartRestoreType EnergyAdRestoreType{};
    HeartRestoreType EnergyPriceRestoreType{};
    bool PriceEnergyRestoreEnabled = false;
    List<HeartRestoreData> EnergyRestartPriceData;

    int DefaultDifficulty = 0;
    List<LevelDifficultyData> DifficultyData;  ///< by difficulty index
    List<DifficultyRangeData> DifficultyParams;
    List<TimerModeDifficultyData> TimerModeDifficulties;  ///< by `TimerLevelDifficulty`

    RECORD(HeartsAdRestore, NoHeartsOfferHeartRestore, PriceRestoreType, UseMistakeChains, PriceHeartRestoreEnabled,
           LavaPriceHeartRestoreEnabled, RestartPriceData, NoHeartsOfferEnergyRestore, EnergyAdRestoreType,
           EnergyPriceRestoreType, PriceEnergyRestoreEnabled, EnergyRestartPriceData, DefaultDifficulty, DifficultyData,
           DifficultyParams, TimerModeDifficulties);
};

}  // namespace Code
