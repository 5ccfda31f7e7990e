#pragma once

#include "drive/driver.h"
#include "foundation/prelude.h"

namespace Code {
class BoardServices;
class LevelImageEntity;
}  // namespace Code

namespace Drive {

/// Plays the arrow level on screen. It reads the board's state, but acts by touches alone.
class BoardPlayer {
public:
    static bool HasBoard();

    /// Refuses when no arrow level is on screen.
    explicit BoardPlayer(Driver& driver);

    Code::BoardServices& Board() const { return _board; }
    Engine::Vector2 ScreenPointOf(Engine::Vector2Int cell) const;

    /// Drags the board until the cell is in reach, and taps it; false when a window has come over the board, which
    /// takes the drags, so that whoever plays looks at the screen again.
    bool TapCell(Engine::Vector2Int cell);
    /// Makes up to `limit` good moves, and tells how many. It stops when the level is over, or takes no more of them.
    int Solve(int limit);
    /// Taps up to `limit` blocked arrows, a different one each time, so that each costs a heart, and tells how many.
    /// It stops when the board takes no more touches, as when the hearts are gone.
    int Blunder(int limit);

private:
    bool IsBeingTold() const;
    bool SitOutTutorial();
    bool SitOutComboReward();
    bool TakesTouches() const;
    bool IsInReach(Engine::Vector2Int cell) const;
    bool CanLeave(const Code::LevelImageEntity& cell) const;
    bool IsFree(const Code::LevelImageEntity& cell) const;
    bool IsBlocked(const Code::LevelImageEntity& cell) const;
    Engine::List<Engine::Vector2Int> GoodMoves() const;

    Driver& _driver;
    Code::BoardServices& _board;
};

}  // namespace Drive
