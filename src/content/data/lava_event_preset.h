#pragma once

#include "foundation/prelude.h"
#include "levels/data/data_model.h"

namespace Code {

struct LavaStage {
    int MaxPlayers = 0;
    int MinPlayers = 0;
    int BotsIcons = 0;

    RECORD(MaxPlayers, MinPlayers, BotsIcons);
};

struct LavaFinalStageWeight {
    int Players = 0;
    int Weight = 0;

    RECORD(Players, Weight);
};

/// The course of a lava race. The first stage is the start and the last the goal; barrels float between them.
struct LavaEventPreset : DataModel {
    List<LavaStage> Stages;
    List<int> FinalStageWeights;
    List<Vector2> BarrelPositions;
    float BarrelDelay = 0;
    float BarrelLoopDelay = 0;

    DERIVED_RECORD(DataModel, Stages, FinalStageWeights, BarrelPositions, BarrelDelay, BarrelLoopDelay);

    int LevelsToComplete() const { return Stages.Count() - 1; }
    int Barrels() const { return Stages.Count() - 2; }
};

}  // namespace Code
