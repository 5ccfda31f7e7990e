#pragma once

#include "foundation/prelude.h"

namespace Code {

/// A premium level of this difficulty gets `Value` gold cells.
struct GoldCellData {
    int Difficulty = 0;
    int Value = 0;

    RECORD(Difficulty, Value);
};

/// Which levels are premium, and how they look and pay.
struct PremiumLevelsConfig {
    bool Enabled = false;
    int PremiumStep = 6;
    int PremiumNewLevelStep = 6;
    List<std::string> LevelIdExclusions;
    List<Code::GoldCellData> GoldCellData;
    bool UseCustomBgColor = false;
    bool FillPremiumLevelWithGoldenArrows = false;
    bool SecretLevelsEnabled = false;  ///< premium levels are played with secret arrows
    Color BgColor;
    Color PremiumBgColor;
    Color ComboTextColor;
    Color PremiumComboTextColor;
    Color ComboOutlineTextColor;
    Color PremiumComboOutlineTextColor;

    RECORD(Enabled, PremiumStep, PremiumNewLevelStep, LevelIdExclusions, GoldCellData, UseCustomBgColor,
           FillPremiumLevelWithGoldenArrows, SecretLevelsEnabled, BgColor, PremiumBgColor, ComboTextColor,
           PremiumComboTextColor, ComboOutlineTextColor, PremiumComboOutlineTextColor);
};

}  // namespace Code
