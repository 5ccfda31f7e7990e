#pragma once

#include "content/configs/tap_chain_data.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class GameVariables;
class LevelContext;
class LevelImageContext;
class LevelImageEntity;

/// The cells that a combo reward has changed.
struct PlacedCells {
    List<Handle<LevelImageEntity>> Cells;
    /// The part of the reward that found no cell, and was paid at once.
    int InstantModifiers = 0;
};

/// Turns covered cells into the golden, timer and bomb cells that combos earn, and notes them in the level's progress.
class TapChainCells : public Service {
public:
    /// All of them prefer cells in view, so that the player sees the reward land.
    PlacedCells PlaceGold(int amount);
    PlacedCells PlaceTimers(int amount);
    /// Then prefers cells with something beside them to blow up. Bombs without a cell are lost.
    PlacedCells PlaceBombs(BombCellType type, int amount);

private:
    using Cells = List<Handle<LevelImageEntity>>;

    /// The cell itself, or all cells of its big arrow.
    Cells WholeArrow(Handle<LevelImageEntity> cell) const;
    bool IsInView(Handle<LevelImageEntity> cell) const;
    /// 0 for a cell in view, 1 for one out of it: the rank that sorts seen cells first.
    int OffView(Handle<LevelImageEntity> cell) const;

    LevelContext& _level = Inject();
    LevelImageContext& _cells = Inject();
    GameVariables& _variables = Inject();
    ConfigsProvider& _configs = Inject();
};

}  // namespace Code
