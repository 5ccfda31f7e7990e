/*
 * Registers the state that a running level shares as a service, and resets part of it between
 * levels; ScreenRect, StartSize and SideHeldSize, for example, keep their old values through
 * Clear.
 */
#include "ecs/rules/game_variables.h"

namespace Code {

REGISTER_SERVICE(GameVariables);

void GameVariables::Clear() {
    CameraView = {};
    TouchableSize = 0;
    LevelProgress = {};
    QuickSolveUsed = false;
    MagnetSideShown.reset();
    MagnetPlay.Clear();
    MagnetAboveQuickSolve = false;
    SideHeldAt.reset();
    HoldsSide = false;
    FramingBeforeBars.reset();
    PlayAreaMin = {};
    PlayAreaMax = {};
    PictureMin = {};
    PictureMax = {};
    RowTiles.Clear();
    ColumnTiles.Clear();
    RowTilesLeft.Clear();
    ColumnTilesLeft.Clear();
    GodlenCoinsClicked = 0;
}

}  // namespace Code
