/*
 * Plays a Lines board with the driver's ordinary taps and drags. Solve and Blunder repeat the same
 * round: wait until the board takes touches, choose a cell from GoodMoves or BlockedMoves, and let
 * TapCell drag it into reach and tap it. The context is fetched once, at construction, so a player
 * serves a single board, and IsOver turns true as soon as another context is running.
 */
#include "drive/lines_player.h"

#include "drive/command.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "foundation/injection/container.h"
#include "levels/lines/fat_arrows_code.h"
#include "levels/lines/fat_arrows_context_container.h"
#include "levels/lines/fat_arrows_utils.h"
#include "views/level/board/meta_camera_view.h"

namespace Drive {

using namespace Code;

namespace {

constexpr double PatienceSeconds = 8;
constexpr int MostDrags = 30;

Ref<FatArrowsContext> RunningContext() {
    if (!Container::Current()) return nullptr;
    return Container::Current()->Resolve<FatArrowsContextContainer>()->Context;
}

// The cell one step in front of the head: a head at 3, 2 with a delta of 0, 1 gives 3, 3. The
// deltas are indexed by the direction's integer value, so their order must match the enum's.
Vector2Int Ahead(const FatArrowEntity& arrow) {
    return arrow.HeadPosition + FatArrowsContext::DirectionDeltas.at(static_cast<int>(arrow.Direction));
}

}  // namespace

bool LinesPlayer::HasBoard() {
    const Ref<FatArrowsContext> context = RunningContext();
    return context && FatArrowsCode::LevelInitialized(*context) && context->MetaCameraView;
}

LinesPlayer::LinesPlayer(Driver& driver) : _driver(driver), _context(RunningContext()) {
    // Throwing here lets the other methods use the context and its camera without checking for
    // null.
    if (!HasBoard()) throw CommandError("no Lines board is on screen");
}

Vector2 LinesPlayer::ScreenPointOf(Vector2Int cell) const {
    return _context->MetaCameraView->PictureCamera().WorldToScreenPoint(FatArrowsUtils::GetRealPosition(cell));
}

Json LinesPlayer::Arrows() const {
    Json arrows = Json::array();
    for (const FatArrowEntity& arrow : _context->Entities) {
        if (arrow.ArrowUnlocked) continue;
        Json cells = Json::array();
        // Stored order runs from tail to head, which is why BlockedMoves walks the cells in
        // reverse.
        for (const vec2int cell : _context->Cells(arrow.ArrowIndex)) cells.push_back({cell.x, cell.y});
        Json entry{{"direction", EnumName(arrow.Direction)}, {"cells", std::move(cells)}};
        WritePosition(entry, ScreenPointOf(arrow.HeadPosition), "px", "py");
        arrows.push_back(std::move(entry));
    }
    return arrows;
}

bool LinesPlayer::TakesTouches() const {
    return _context->IsInputAvailable && _context->CanProcessInput;
}

bool LinesPlayer::IsOver() const {
    // Compares which context is running, not its contents, so leaving the level or starting
    // another ends this game as surely as a win or a loss.
    return RunningContext() != _context || _context->GameWon || _context->GameLost || _context->WaitingForGameLost;
}

// As a player sees it: the whole tile shows in the view between the bars, not under a button. The board settles with
// its outer lines no farther in than the soft edges, so a tile of the outer column or row is whole there, though only
// just: a drag that takes it farther in springs back.
bool LinesPlayer::IsInReach(Vector2Int cell) const {
    const Vector2 world = FatArrowsUtils::GetRealPosition(cell);
    const Rect& screen = _context->ScreenRect;
    // Half a tile less a tolerance of 0.02 is trimmed from each side. With tiles of size 1 a
    // centre must lie at least 0.48 inside the view.
    const Vector2 half = FatArrowsUtils::CellPositionSize / 2.0f - Vector2(0.02f);
    const Rect inner = Rect::Between(screen.Min + half, screen.Max() - half);
    return inner.Contains(world) && !EventSystem::IsOverInterface(ScreenPointOf(cell));
}

void LinesPlayer::TapCell(Vector2Int cell) {
    // The result is ignored: when patience runs out, the drags and the tap go ahead anyway.
    _driver.WaitUntil([&] { return IsOver() || TakesTouches(); }, PatienceSeconds);
    for (int drags = 0; !IsOver() && !IsInReach(cell); ++drags) {
        if (drags == MostDrags) throw CommandError(Format("Lines cell {0} {1} is out of reach", cell.x, cell.y));
        const Vector2 middle = Screen::Size() / 2.0f;
        const Vector2 longest = Screen::Size() * Vector2(0.45f, 0.25f);
        // Drags by the distance from the cell to the middle, limited to 45% of the width and 25%
        // of the height so that the finger stays on screen. On a screen 1000 wide, a cell 700 left
        // of the middle asks for 700 and gets 450; the next round measures again and covers the
        // rest.
        _driver.Drag(middle, middle + glm::clamp(middle - ScreenPointOf(cell), -longest, longest));
        // Lets the board settle, since the next check reads the cell's position anew.
        _driver.Wait(0.5);
    }
    if (!IsOver()) _driver.Tap(ScreenPointOf(cell));
}

List<Vector2Int> LinesPlayer::BlockedMoves() const {
    List<Vector2Int> moves;
    const FatArrowsContext& context = *_context;
    // While a tutorial asks for a certain arrow, no wrong move is offered.
    if (context.NeedToClickTutorialArrow) return moves;
    for (const FatArrowEntity& arrow : context.Entities) {
        // Passes over arrows that have left, are about to leave or are still showing a failed
        // move.
        if (arrow.ArrowUnlocked || arrow.AnimatingFail || context.ArrowsPendingUnlock.Contains(arrow.ArrowIndex)) {
            continue;
        }
        if (FatArrowsPositionExtensions::CheckIfBlocked(Ahead(arrow), arrow.Direction, context).CanUnlock) continue;
        // A tile of it that a tap takes, head first: the cursor's reach prefers a free arrow close beside it.
        const std::span<const vec2int> cells = context.Cells(arrow.ArrowIndex);
        for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
            const Vector2Int at{cell->x, cell->y};
            // The game's own lookup decides which arrow a tap there would take. An arrow that wins
            // none of its cells adds no move.
            if (FatArrowsCode::FindTappedArrow(*_context, FatArrowsUtils::GetRealPosition(at)) != arrow.ArrowIndex) {
                continue;
            }
            moves.Add(at);
            break;
        }
    }
    return moves;
}

List<Vector2Int> LinesPlayer::GoodMoves() const {
    List<Vector2Int> moves;
    const FatArrowsContext& context = *_context;
    for (const FatArrowEntity& arrow : context.Entities) {
        if (arrow.ArrowUnlocked || arrow.AnimatingFail || context.ArrowsPendingUnlock.Contains(arrow.ArrowIndex)) {
            continue;
        }
        // In a tutorial step only the arrow it asks for counts, unless the step allows any.
        if (context.NeedToClickTutorialArrow && !context.AllowAnyTutorialArrowClick &&
            arrow.ArrowIndex != context.TutorialArrowIndex) {
            continue;
        }
        if (FatArrowsPositionExtensions::CheckIfBlocked(Ahead(arrow), arrow.Direction, context).CanUnlock) {
            moves.Add(arrow.HeadPosition);
        }
    }
    return moves;
}

int LinesPlayer::Solve(int limit) {
    int tapped = 0;
    List<Vector2Int> moves;
    // Refills `moves` as a side effect, so after a successful wait the list belongs to the current
    // frame.
    const auto canMove = [&] { return TakesTouches() && !(moves = GoodMoves()).IsEmpty(); };
    // The wait also succeeds when the game is over, and `moves` may then be stale, hence the
    // second IsOver check. Eight seconds without a move end the loop.
    while (tapped < limit && _driver.WaitUntil([&] { return IsOver() || canMove(); }, PatienceSeconds) && !IsOver()) {
        const Vector2 center = _context->MetaCameraView->PictureCameraTransform().Position();
        // The move nearest the camera's centre needs the least dragging.
        TapCell(std::ranges::min(
            moves, {}, [&](Vector2Int cell) { return glm::length(FatArrowsUtils::GetRealPosition(cell) - center); }));
        ++tapped;
        _driver.Wait(1.0 / 30);
    }
    return tapped;
}

int LinesPlayer::Blunder(int limit) {
    List<Vector2Int> tapped;
    while (tapped.Count() < limit && _driver.WaitUntil([&] { return IsOver() || TakesTouches(); }, PatienceSeconds) &&
           !IsOver()) {
        // Leaves out cells already tapped, because a blocked arrow stays on the board and would be
        // offered again. The loop can therefore run out of moves and return fewer than the limit.
        const List<Vector2Int> moves = BlockedMoves().Where([&](Vector2Int cell) { return !tapped.Contains(cell); });
        if (moves.IsEmpty()) break;
        TapCell(moves[0]);
        tapped.Add(moves[0]);
        _driver.Wait(1);
    }
    return tapped.Count();
}

}  // namespace Drive
