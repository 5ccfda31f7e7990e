#pragma once

#include "foundation/prelude.h"

namespace Code {

/// How keenly simulated opponents play. Speeds are points an hour.
struct BotsDifficultyParameters {
    int BotsToGivePointsOnStart = 0;
    int MinStartPoints = 0;
    int MaxStartPoints = 0;
    float MinSpeed = 0;
    float MaxSpeed = 0;
    int NotReactingPercent = 0;
    int FastReactingPercent = 0;

    RECORD(BotsToGivePointsOnStart, MinStartPoints, MaxStartPoints, MinSpeed, MaxSpeed, NotReactingPercent,
           FastReactingPercent);
};

}  // namespace Code
