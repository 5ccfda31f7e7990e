#pragma once

#include "drive/driver.h"
#include "foundation/prelude.h"

namespace Code {
struct FatArrowsContext;
}

namespace Drive {

/// Plays the Lines level on screen. It reads the board's state, but acts by touches alone.
class LinesPlayer {
public:
    static bool HasBoard();

    /// Refuses when no Lines level is on screen.
    explicit LinesPlayer(Driver& driver);

    Code::FatArrowsContext& Context() const { return *_context; }
    Engine::Vector2 ScreenPointOf(Engine::Vector2Int cell) const;
    /// The arrows on the board, for the `board` command.
    Json Arrows() const;

    /// Taps up to `limit` free arrows, following the tutorial, and tells how many.
    int Solve(int limit);
    /// Taps up to `limit` blocked arrows, a different one each time, and tells how many.
    int Blunder(int limit);

private:
    bool TakesTouches() const;
    bool IsOver() const;
    bool IsInReach(Engine::Vector2Int cell) const;
    void TapCell(Engine::Vector2Int cell);
    /// The heads of the arrows that can leave now.
    Engine::List<Engine::Vector2Int> GoodMoves() const;
    /// A tile of each arrow that cannot leave now, where a tap takes that arrow.
    Engine::List<Engine::Vector2Int> BlockedMoves() const;

    Driver& _driver;
    Engine::Ref<Code::FatArrowsContext> _context;
};

}  // namespace Drive
