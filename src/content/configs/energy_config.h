#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The stock of hearts that starting a level spends.
struct EnergyConfig {
    bool IsEnabled = false;
    int MaxEnergy = 0;
    int RestoreDuration = 0;  ///< minutes for one unit
    int LevelPrice = 0;
    int AdRestoreAmount = 0;
    int CoinSinglePrice = 0;  ///< coins for each missing unit
    std::string RestartTerm;
    std::string FullTerm;

    RECORD(IsEnabled, MaxEnergy, RestoreDuration, LevelPrice, AdRestoreAmount, CoinSinglePrice, RestartTerm, FullTerm);
};

}  // namespace Code
