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
    /// Any covered plain cells alike.
    PlacedCells PlaceGold(int amount);
    /// Prefers cells that are in view.
    PlacedCells PlaceTimers(int amount);
    /// Prefers cells with a covered cell beside them to blow up, wherever they lie. Bombs without a cell are lost.
    PlacedCells PlaceBombs(BombCellType type, int amount);

private:
    using Cells = List<Handle<LevelImageEntity>>;

    /// The cell itself, or all cells of its big arrow.
    Cells WholeArrow(Handle<LevelImageEntity> cell) const;
    /// A cell on the view's edge counts as seen.
    bool IsInView(Handle<LevelImageEntity> cell) const;

    LevelContext& _level = Inject();
    LevelImageContext& _cells = Inject();
    GameVariables& _variables = Inject();
    ConfigsProvider& _configs = Inject();
};

}  // namespace Code
