#pragma once

#include "content/configs/bots_difficulty_parameters.h"
#include "foundation/prelude.h"

namespace Code {

/// Tournament bots get harder after a streak of good places, and easier after a streak of bad ones.
struct TournamentEventBotConfig {
    int PlayersPlaces = 50;
    int WinPlaceToChangeDifficulty = 0;
    int LosePlaceToChangeDifficulty = 0;
    int StreakToChangeDifficulty = 0;
    List<BotsDifficultyParameters> BotDifficultiesParameters;  ///< by difficulty index

    RECORD(PlayersPlaces, WinPlaceToChangeDifficulty, LosePlaceToChangeDifficulty, StreakToChangeDifficulty,
           BotDifficultiesParameters);
};

}  // namespace Code
