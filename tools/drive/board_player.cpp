/*
 * Plays the board on screen through the Driver's taps and drags. Solve looks for good moves and
 * Blunder for blocked arrows; both take the one nearest the middle of the view and hand it to
 * TapCell, which drags it into reach first. Tutorial steps and combo rewards interrupt play and
 * are sat out before it goes on. The board can go away during a wait, so its presence is tested
 * again after waiting.
 */
#include "drive/board_player.h"

#include "drive/arguments.h"
#include "drive/patient_player.h"
#include "ecs/easter_baskets_context.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_paths.h"
#include "ecs/rules/board_services.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/ingredients.h"
#include "ecs/rules/long_arrows.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "foundation/injection/container.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "views/level/board/meta_camera_view.h"

namespace Drive {

using namespace Code;

namespace {

constexpr double PatienceSeconds = 8;
constexpr double GlanceSeconds = 0.25;
constexpr int MostDrags = 30;

// Dereferences the current container, so there must be one; HasBoard checks that before it calls
// this.
template <class T>
T& Get() {
    return *Container::Current()->Resolve<T>();
}

BoardServices& RunningBoard() {
    if (!BoardPlayer::HasBoard()) throw CommandError("no board is on screen");
    return Get<BoardServices>();
}

}  // namespace

bool BoardPlayer::HasBoard() {
    return Container::Current() && Get<InputContext>().hasCameraView();
}

// RunningBoard throws when no board is shown, so a BoardPlayer cannot be built without one.
BoardPlayer::BoardPlayer(Driver& driver) : _driver(driver), _board(RunningBoard()) {}

Vector2 BoardPlayer::ScreenPointOf(Vector2Int cell) const {
    return _board.CameraView().PictureCamera().WorldToScreenPoint(cell);
}

// False when the interface covers the middle of the screen, where a drag would have to begin. If
// the board goes away first, nothing is tapped and the result is still true.
bool BoardPlayer::TapCell(Vector2Int cell) {
    const auto ready = [&] {
        // A vanished board ends the wait too, instead of using up the full patience.
        _driver.WaitUntil([&] { return !HasBoard() || TakesTouches(); }, PatienceSeconds);
        // The prize of a combo that the last tap filled comes up over the board while it is dragged into reach.
        if (HasBoard() && SitOutComboReward())
            _driver.WaitUntil([&] { return !HasBoard() || TakesTouches(); }, PatienceSeconds);
    };
    ready();
    // ready() runs again after each drag, and HasBoard comes first because IsInReach reads the
    // board.
    for (int drags = 0; HasBoard() && !IsInReach(cell); ++drags, ready()) {
        if (drags == MostDrags) throw CommandError(Format("cell {0} {1} is out of reach", cell.x, cell.y));
        const Vector2 middle = Screen::Size() / 2.0f;
        // The board moves only under a drag that begins on it.
        if (EventSystem::IsOverInterface(middle)) return false;
        // Caps one drag at 45% of the width and 25% of the height, so that from the middle it ends
        // on the screen. On a 1000 by 2000 screen, a cell at (1300, 1000) asks for -800 across and
        // gets -450; the next round goes on from there.
        const Vector2 longest = Screen::Size() * Vector2(0.45f, 0.25f);
        _driver.Drag(middle, middle + glm::clamp(middle - ScreenPointOf(cell), -longest, longest));
    }
    if (HasBoard()) _driver.Tap(ScreenPointOf(cell));
    return true;
}

// Returns the number of taps made, which falls short of the limit when the level ends, no news
// comes in time, or TapCell gives up.
int BoardPlayer::Solve(int limit) {
    const Handle level = _board.Level.levelIdEntity();
    const auto isOver = [&] { return !level || _board.Level.isLevelOver(); };
    List<Vector2Int> moves;
    // Besides answering, this leaves the moves it found in `moves`, from which the loop below
    // picks its tap.
    const auto canMove = [&] { return TakesTouches() && !(moves = GoodMoves()).IsEmpty(); };

    // No board takes more moves than twice its cells, unless the taps do not get through.
    limit = std::min(limit, 2 * _board.Cells.Count());
    int tapped = 0;
    // During a tutorial step canMove is not reached and `moves` may be out of date; the loop then
    // sits the step out and asks again before tapping.
    const auto hasNews = [&] { return isOver() || IsBeingTold() || canMove(); };
    while (tapped < limit && _driver.WaitUntil(hasNews, PatienceSeconds) && !isOver()) {
        if (SitOutTutorial() || SitOutComboReward()) continue;
        const Vector2 center = _board.CameraView().PictureCameraTransform().Position();
        // min needs a list that is not empty, which canMove has made sure of by this point.
        if (!TapCell(std::ranges::min(moves, {}, [&](Vector2Int cell) { return Distance(cell, center); }))) break;
        ++tapped;
    }
    return tapped;
}

int BoardPlayer::Blunder(int limit) {
    using Cell = LevelImageMatcher;
    const Handle level = _board.Level.levelIdEntity();
    List<Vector2Int> tapped;
    while (tapped.Count() < limit && _driver.WaitUntil([&] { return !level || TakesTouches(); }, PatienceSeconds) &&
           level && !_board.Level.isLevelOver()) {
        // The one nearest the middle of the view, as a player taps what is in front of them, so that the board is
        // dragged only where no blocked arrow is in reach.
        const Vector2 center = _board.CameraView().PictureCameraTransform().Position();
        std::optional<Vector2Int> blocked;
        for (const auto cell : _board.Cells.GetGroup(Cell::AllOf(Cell::GridPosition).NoneOf(Cell::UnlockedArrow))) {
            const Vector2Int point = cell->GridPosition();
            // A cell is tried once: a blocked arrow may still be blocked after its tap and would
            // otherwise be chosen again.
            if (!IsBlocked(*cell) || tapped.Contains(point)) continue;
            if (!blocked || Distance(point, center) < Distance(*blocked, center)) blocked = point;
        }
        if (!blocked) break;
        TapCell(*blocked);
        // Recorded whatever TapCell returned, so that the search moves on and comes to an end.
        tapped.Add(*blocked);
        _driver.Wait(1);
    }
    return tapped.Count();
}

// Not the opposite of IsFree: an arrow in flight, for example, is neither free nor blocked. The
// special cells ruled out first are not treated as plain blocked arrows.
bool BoardPlayer::IsBlocked(const LevelImageEntity& cell) const {
    if (cell.isArrowFlying() || cell.isMagnetUnlockedArrow() || cell.hasBlockedByArea() ||
        cell.hasEasterEggBasketIndex() || cell.isSecretArrow() || cell.isLongArrowLink() || cell.hasBombCell())
        return false;
    return cell.ArrowDirection() != ArrowDirection::None && !CanLeave(cell);
}

// A straight arrow leaves through whichever end is free, wherever it is tapped.
bool BoardPlayer::CanLeave(const LevelImageEntity& cell) const {
    if (cell.hasLongArrow() && cell.longArrow().IsStraightArrow)
        return EcsExtensions::FindFreeStraightArrowEnd(cell, _board.Level, _board.Cells) != nullptr;
    return EcsExtensions::CanArrowMove(cell, _board.Level, _board.Cells);
}

/// A tutorial step is running, and does not ask for a tap on the board.
bool BoardPlayer::IsBeingTold() const {
    return Get<TutorialController>().HasActiveSteps() && !_board.Input.hasTutorialAllowedArrow();
}

bool BoardPlayer::SitOutTutorial() {
    if (!IsBeingTold()) return false;
    for (double waited = 0; IsBeingTold(); waited += GlanceSeconds) {
        // The limit is 32 seconds, counted as 0.25 per round, or about 128 rounds. Time spent
        // inside FollowTutorial is not added, so the real wait can be longer.
        if (waited > 4 * PatienceSeconds) throw CommandError("a tutorial step does not end");
        // Waits only when FollowTutorial reports false; otherwise the step is looked at again at
        // once.
        if (!PatientPlayer(_driver).FollowTutorial()) _driver.Wait(GlanceSeconds);
    }
    return true;
}

/// Coins and boosters come in a window, which has to be claimed before play goes on.
bool BoardPlayer::SitOutComboReward() {
    if (!_board.Input.isActiveComboRewardAnimations()) return false;
    for (double waited = 0; _board.Input.isActiveComboRewardAnimations(); waited += GlanceSeconds) {
        // Counted like the tutorial's limit, but at 16 seconds, or about 64 rounds.
        if (waited > 2 * PatienceSeconds) throw CommandError("a combo reward does not end");
        if (!PatientPlayer(_driver).PassPopup()) _driver.Wait(GlanceSeconds);
    }
    return true;
}

bool BoardPlayer::TakesTouches() const {
    return _board.Input.isInputAvailable() && !_board.Input.isAnimatingBlockZones();
}

bool BoardPlayer::IsInReach(Vector2Int cell) const {
    // While a tutorial names its allowed arrows, TapCell must not drag, so whatever cell it is
    // given counts as in reach.
    if (_board.Input.hasTutorialAllowedArrow()) return true;
    // Two tests in two spaces: the cell's board position must lie in the shown part, and its
    // screen point must not be under the interface.
    return CameraRules::ShownRect(Get<GameVariables>()).Contains(cell) &&
           !EventSystem::IsOverInterface(ScreenPointOf(cell));
}

bool BoardPlayer::IsFree(const LevelImageEntity& cell) const {
    if (cell.isArrowFlying() || cell.isMagnetUnlockedArrow() || cell.hasBlockedByArea()) return false;
    // An egg basket cell is decided by this rule alone and never gets to the arrow tests below.
    if (cell.hasEasterEggBasketIndex()) return EcsExtensions::IsEggAvailable(cell, _board.Level, _board.Cells);
    return !cell.isSecretArrow() && !cell.isLongArrowLink() && CanLeave(cell);
}

List<Vector2Int> BoardPlayer::GoodMoves() const {
    using Cell = LevelImageMatcher;
    using Basket = EasterBasketsMatcher;
    List<Vector2Int> moves;
    for (const auto cell : _board.Cells.GetGroup(Cell::AllOf(Cell::GridPosition).NoneOf(Cell::UnlockedArrow))) {
        if (IsFree(*cell)) moves.Add(cell->GridPosition());
    }
    // A filled basket that is not yet unlocked is a move as well, made by tapping its grid
    // position.
    const auto isFull = Basket::AllOf(Basket::EasterBasketFilled).NoneOf(Basket::UnlockedBasket);
    for (const auto basket : Get<EasterBasketsContext>().GetGroup(isFull)) moves.Add(basket->GridPosition());

    if (!_board.Input.hasTutorialAllowedArrow()) return moves;
    // A tutorial may ask for a wrong move, to show what happens.
    const List<Vector2Int>& allowed = _board.Input.TutorialAllowedArrow();
    moves = moves.Where([&](Vector2Int move) { return allowed.Contains(move); });
    // With moves A and B and only C allowed, the filter leaves nothing and C is returned, although
    // it is not a good move.
    return moves.IsEmpty() ? allowed : moves;
}

}  // namespace Drive
