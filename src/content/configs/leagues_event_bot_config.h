#pragma once

#include "content/configs/bots_difficulty_parameters.h"
#include "foundation/prelude.h"

namespace Code {

/// League bots play at another pace at weekends.
struct LeaguesBotsDifficultyParameters : BotsDifficultyParameters {
    float WeekendMinSpeed = 0;
    float WeekendMaxSpeed = 0;
    int WeekendNotReactingPercent = 0;
    int WeekendFastReactingPercent = 0;

    DERIVED_RECORD(BotsDifficultyParameters, WeekendMinSpeed, WeekendMaxSpeed, WeekendNotReactingPercent,
                   WeekendFastReactingPercent);
};

struct LeaguesEventBotConfig {
    List<LeaguesBotsDifficultyParameters> BotDifficultiesParameters;  ///< by difficulty index

    RECORD(BotDifficultiesParameters);
};

}  // namespace Code
