/*
 * Reports the level on screen and plays it, one cell at a time or in runs of moves. Except for
 * `cell`, which goes straight to the arrow board, each command first asks whether a lines board is
 * up and leaves the work to that board's player. Otherwise it makes an arrow board's player, which
 * refuses when no such level is on screen.
 */
#include <climits>

#include "drive/board_player.h"
#include "drive/command.h"
#include "drive/lines_player.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "levels/lines/fat_arrows_context.h"

namespace {

using namespace Code;

// The first trait that holds names the cell, so the order matters: a golden arrow in a blocked
// area is "locked", and a long arrow that is also secret is "secret".
const char* KindOf(const LevelImageEntity& cell, const LevelContext& level) {
    if (cell.hasBlockedByArea()) return "locked";
    if (cell.hasEasterEggBasketIndex()) return "egg";
    if (cell.hasBombCell()) return "bomb";
    if (cell.isTimerCell()) return "timer";
    if (cell.isSecretArrow()) return "secret";
    if (cell.isGoldenArrow()) return "golden";
    if (cell.hasLongArrow()) return cell.longArrow().IsStraightArrow ? "straight" : "long";
    return level.LevelLinks().ContainsKey(cell.UniqueId()) ? "big" : "plain";
}

}  // namespace

DRIVER_COMMAND(board) {
    using Cell = LevelImageMatcher;
    if (Drive::LinesPlayer::HasBoard()) {
        const Drive::LinesPlayer lines(driver);
        const FatArrowsContext& context = lines.Context();
        answer["level"] = context.LevelId;
        answer["width"] = context.Width();
        answer["height"] = context.Height();
        answer["hearts"] = context.Hearts;
        // Left empty rather than out, so that `cells` is there for both kinds of board.
        answer["cells"] = Drive::Json::array();
        answer["arrows"] = lines.Arrows();
        return;
    }
    const Drive::BoardPlayer player(driver);
    const LevelContext& level = player.Board().Level;
    answer["level"] = level.LevelId();
    answer["width"] = level.LevelSize().x;
    answer["height"] = level.LevelSize().y;
    answer["hearts"] = level.HeartsRemaining();
    answer["cells"] = Drive::Json::array();
    // Arrows already unlocked are left out, so the list shrinks as the level is played.
    for (const auto cell : player.Board().Cells.GetGroup(Cell::AllOf(Cell::GridPosition).NoneOf(Cell::UnlockedArrow))) {
        const Vector2Int point = cell->GridPosition();
        Drive::Json entry{{"x", point.x},
                          {"y", point.y},
                          {"direction", EnumName(cell->ArrowDirection())},
                          {"kind", KindOf(*cell, level)}};
        // `x` and `y` count grid cells, while `px` and `py` are window pixels.
        Drive::WritePosition(entry, player.ScreenPointOf(point), "px", "py");
        answer["cells"].push_back(std::move(entry));
    }
}

DRIVER_COMMAND(cell) {
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    if (!Drive::BoardPlayer(driver).TapCell({x, y})) throw Drive::CommandError("a window lies over the board");
}

DRIVER_COMMAND(solve) {
    // Without an argument the run has no practical limit and ends when the player stops by itself.
    const int limit = arguments.AtEnd() ? INT_MAX : arguments.Count();
    if (Drive::LinesPlayer::HasBoard()) {
        answer["tapped"] = Drive::LinesPlayer(driver).Solve(limit);
        return;
    }
    answer["tapped"] = Drive::BoardPlayer(driver).Solve(limit);
}

DRIVER_COMMAND(blunder) {
    const int limit = arguments.AtEnd() ? INT_MAX : arguments.Count();
    if (Drive::LinesPlayer::HasBoard()) {
        answer["tapped"] = Drive::LinesPlayer(driver).Blunder(limit);
        return;
    }
    answer["tapped"] = Drive::BoardPlayer(driver).Blunder(limit);
}
