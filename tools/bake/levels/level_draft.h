#pragma once

#include "levels/data/hard_secret_cell_data.h"
#include "levels/data/level_data.h"
#include "levels/level_list.h"
#include "pictures/image.h"

namespace Bake {

/// What the tables and the configs need to know of a baked level.
struct LevelSummary {
    std::string File;
    int Cells = 0;
    int Waves = 0;  ///< rounds of taking off every free arrow
    Engine::List<Code::HardSecretCellData> HardSecrets;

    RECORD(File, Cells, Waves, HardSecrets);
};

/// A level on its way from a line of a list to an asset. Each kind of board has a function that completes it.
struct LevelDraft {
    LevelRecipe Recipe;
    Image Picture;
    int Seed = 0;  ///< follows from the id, so that a board stays the same when its list changes
    Code::LevelData Level;
    LevelSummary Summary;

    /// Gives the level its size, colours and margins.
    void LayOutCells();
};

/// Arrows on every cell of the picture, with whatever special content the options ask for.
void MakeArrowBoard(LevelDraft& draft);
/// Long winding arrows on a plain grid, for the Lines mode.
void MakeLinesBoard(LevelDraft& draft);

}  // namespace Bake
