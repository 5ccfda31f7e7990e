/*
 * Opens cells of the board and animates their views: a flight off the board for a tap that
 * succeeds, a bounce or a knock for one that is blocked. The cells are unlocked, paid for and
 * counted as the move starts; the tween shows it, and clears the flying marks when it completes.
 * Between the two, the view's `CleanupEntities` holds the ids to clear, so it has to be filled
 * before the tween ends. A shared list of active flights lets their speed change under way.
 */
#include "ecs/rules/arrow_moves.h"

#include "content/configs/configs_provider.h"
#include "content/configs/timer_mode_config.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_paths.h"
#include "ecs/rules/board_services.h"
#include "ecs/rules/ingredients.h"
#include "ecs/rules/level_state.h"
#include "ecs/tweeners_context.h"
#include "levels/data/level_data.h"
#include "levels/level_type.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/player_data_controller.h"
#include "states/level/floating_text_field_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "views/level/board/level_arrow_view.h"

namespace Code {

// The axis across the flight keeps the start's coordinate. On a board 10 wide, a view at x = 2
// going right gets Target 59 (10 - 1 + 50) and Turn 5, three cells along.
FlightPath::FlightPath(Vector2 start, ArrowDirection direction, const LevelData& data) : Start(start), Target(start) {
    constexpr int Beyond = EcsExtensions::ArrowAdditionalDistance;
    if (direction == ArrowDirection::Up) Target.y = data.Height - 1 + Beyond;
    if (direction == ArrowDirection::Down) Target.y = -Beyond;
    if (direction == ArrowDirection::Left) Target.x = -Beyond;
    if (direction == ArrowDirection::Right) Target.x = data.Width - 1 + Beyond;
    Turn = Start + Normalized(Target - Start) * float{EcsExtensions::ShortDistanceInt};
}

float FlightPath::FirstLegSeconds() const {
    return Distance(Start, Turn) / EcsExtensions::StartMoveSpeed;
}

// For that flight from x = 2, the first leg takes 3 / 10 = 0.3 s and this one 54 / 24 = 2.25 s.
float FlightPath::SecondLegSeconds() const {
    return Distance(Turn, Target) / EcsExtensions::MoveSpeed;
}

namespace EcsExtensions {
namespace {

// How long an arrow with no room to bounce shows that it is blocked.
constexpr float FlashSeconds = 0.15f;

struct Flights {
    float SpeedMultiplier = 1;
    List<Tween> Active;
};
Static<Flights> flights;

// A cell that opens in place gets no move, which would only fight its own animation.
Tween Glide(LevelArrowView& view, Vector2 target, float seconds) {
    return seconds > 0 ? Tweens::Move(view.Self(), target, seconds).SetEase(Ease::Linear) : Tween();
}

// `ArrowUnlock` calls this only for a cell that was still locked, which keeps rewards from being
// paid twice. Gold and seconds need a data arrow; a bomb does not.
void PayForOpening(BoardServices& board, const LevelImageEntity& cell) {
    LevelContext& level = board.Level;
    if (cell.isGoldenArrow() && cell.isDataArrow()) {
        ++level.LevelProgress()->CollectedGold;
        if (cell.hasLevelArrowView() && !level.isLevelOver()) {
            board.FloatingTexts.SpawnGoldenCellText(cell.LevelArrowView()->Self().Position());
        }
    }
    if (cell.isTimerCell() && cell.isDataArrow() && level.GameplayType() == LevelGameplayType::TimerMode) {
        AddTimeToLevelTimer(level, board.Configs.TimerModeConfig->SecondsGainForGoldTile);
    }
    if (cell.hasBombCell()) level.CreateEntity()->ReplaceBombExplode(cell.GridPosition());
}

// In a cauldron level the egg belongs to an ingredient, and the cells of it that are still locked
// open together. Elsewhere, or when no placement is found for the egg's index, the egg opens
// alone.
void OpenEgg(BoardServices& board, Handle<LevelImageEntity> egg, bool useEvent) {
    egg->isArrowFlying(true);
    const auto* ingredient = IsHalloweenCauldron(board.Level)
                                 ? GetHalloweenIngredientPlacement(*board.Level.LevelData(), egg->CellIndex())
                                 : nullptr;
    if (!ingredient) return ArrowUnlock(board, egg, useEvent);
    for (const int index : ingredient->CellIndices) {
        const auto part = board.Cells.GetEntityWithCellIndex(index);
        if (part && !part->isUnlockedArrow()) ArrowUnlock(board, part, useEvent);
    }
}

// The ids must still have a cell, as the lookup is not checked. The flying mark goes on before the
// unlock, so whoever hears of the opening already finds the cell in flight.
void OpenForFlight(BoardServices& board, const List<int>& entities, bool useEvent) {
    for (const int id : entities) {
        const auto cell = board.Cells.GetEntityWithUniqueId(id);
        cell->isArrowFlying(true);
        ArrowUnlock(board, cell, useEvent);
    }
}

// Starts from where the view stands, not from the grid position, so the cell must have a view.
FlightPath PathOf(BoardServices& board, const LevelImageEntity& cell) {
    cell.LevelArrowView()->FinishSecretDisable();
    return {cell.LevelArrowView()->Self().Position(), cell.ArrowDirection(), *board.Level.LevelData()};
}

Tween Fly(BoardServices& board, LevelArrowView& view, const FlightPath& path, const MoveOptions& options) {
    const Tween flight = Tweens::Sequence(&board);
    if (options.IsQuickResolve) {
        // With legs of 0.3 s and 2.25 s, the single linear glide takes 2.55 s, and the callback is
        // inserted at 0.3 s, where the first leg would have ended.
        flight.Append(Glide(view, path.Target, path.FirstLegSeconds() + path.SecondLegSeconds()))
            .Join(view.AnimateTrailAlpha());
        if (options.Callback) flight.InsertCallback(path.FirstLegSeconds(), options.Callback);
        return flight;
    }
    flight.Append(Glide(view, path.Turn, path.FirstLegSeconds())).Join(view.AnimateTrailAlpha());
    if (options.Callback) flight.AppendCallback(options.Callback);
    return flight.Append(Glide(view, path.Target, path.SecondLegSeconds()));
}

// Eases up to `turn`, runs fast to `stop`, then goes the same way back. For a stop 5 cells off,
// the run-up is 3: 3 / 7 = 0.43 s slow and 2 / 20 = 0.1 s fast, about 1.06 s there and back. Start
// and stop must differ, which `AnimateBump` checks first.
Tween Bounce(BoardServices& board, Handle<LevelArrowView> view, Vector2 start, Vector2 stop, bool playHaptic) {
    // Within three cells the run-up is the whole way: the fast legs last 0 s, and `Glide` makes no
    // move for them.
    const float runUp = std::min<float>(Distance(start, stop), ShortDistanceInt);
    const Vector2 turn = start + Normalized(stop - start) * runUp;
    const float slowSeconds = runUp / FailedMoveSpeedShortDistance;
    const float fastSeconds = (Distance(start, stop) - runUp) / FailedMoveSpeed;
    const auto hit = [view, playHaptic] {
        view->AnimateTrailAlpha();
        if (playHaptic) HapticsController::PlayHaptic(HapticType::Heavy);
    };
    return Tweens::Sequence(&board)
        .AppendCallback([view] { view->AnimateTrailAlpha(); })
        .Append(Tweens::Move(view->Self(), turn, slowSeconds).SetEase(Ease::InQuad))
        .Append(Glide(*view, stop, fastSeconds))
        .AppendCallback(hit)
        .Append(Glide(*view, turn, fastSeconds))
        .Append(Tweens::Move(view->Self(), start, slowSeconds).SetEase(Ease::OutQuad));
}

struct Bump {
    Handle<LevelArrowView> View;
    Vector2 Start, Stop;
};

// The arrows of a blocked tap stop flying once their view is back; a long arrow stays where it is.
Bump PrepareBump(BoardServices& board, int wallPos, const List<int>& entities) {
    const auto first = board.Cells.GetEntityWithUniqueId(entities.First());
    const Handle<LevelArrowView> view = first->LevelArrowView();
    view->FinishSecretDisable();
    view->CleanupEntities = entities;
    for (const int id : entities) board.Cells.GetEntityWithUniqueId(id)->isArrowFlying(true);

    const Vector2 start = view->Self().Position();
    // A stop equal to the start makes `AnimateBump` choose the knock.
    const Vector2 stop = first->hasLongArrow() ? start : GetBounceStop(*view, first->ArrowDirection(), wallPos);
    return {view, start, stop};
}

// The bounce, or the knock where there is no room for one, on a square gone red, or glowing for one that is free; a
// charged one's end is the caller's to colour.
Tween AnimateBump(BoardServices& board, Handle<LevelArrowView> view, Vector2 start, Vector2 stop, bool playHaptic,
                  bool isFree) {
    // The positions are floats, so nearness decides, not equality. At full scale, an arrow at x =
    // 5 against wall 6 gets stop 5 and has no room.
    const bool hasRoom = !Approximately(start.x, stop.x) || !Approximately(start.y, stop.y);
    if (!isFree) view->SetSquareColor(LevelArrowColorState::Error);
    if (hasRoom) view->SpawnTrail();
    if (!hasRoom) view->AnimateBlockedKnock(!isFree);
    // The delayed call moves nothing, but gives the caller a tween to hang its completion on.
    const Tween bump =
        hasRoom ? Bounce(board, view, start, stop, playHaptic) : Tweens::DelayedCall(&board, FlashSeconds);
    if (isFree) view->GlowFree(bump.Duration());
    return bump;
}

}  // namespace

Handle<TweenersEntity> AddTweenToManualUpdate(TweenersContext& tweeners, const Tween& tween, bool completeOnKill) {
    const auto entity = tweeners.CreateEntity();
    entity->ReplaceTween(tween.SetManual());
    entity->isCompleteOnKill(completeOnKill);
    return entity;
}

// Two checks guard against repeats. The unlocked mark lets a cell pay once, and `OpenedCells`,
// whose `Add` gives false for a known position, lets it be announced once.
void ArrowUnlock(BoardServices& board, Handle<LevelImageEntity> cell, bool useEvent) {
    if (!cell->isUnlockedArrow()) {
        cell->isUnlockedArrow(true);
        PayForOpening(board, *cell);
    }
    const Ref<LevelProgress> progress = board.Level.LevelProgress();
    if (progress->OpenedCells.Add(cell->GridPosition())) {
        if (useEvent) {
            board.PlayerData.InvokeOnCellUnlocked();
        } else {
            cell->isPendingCellUnlock(true);
        }
    }
    // Compared after the add, so the cell that completes the level is the one recorded.
    if (progress->OpenedCells.Count() == board.Level.LevelData()->CellIndices.Count()) {
        board.Level.ReplaceLastColoredCell(cell->GridPosition());
    }
}

void InvokeOnCellUnlocked(BoardServices& board, Handle<LevelImageEntity> cell) {
    if (!cell->isPendingCellUnlock()) return;
    // Cleared before the event goes out, so a handler that comes back with the same cell announces
    // nothing more.
    cell->isPendingCellUnlock(false);
    board.PlayerData.InvokeOnCellUnlocked();
}

// The first id gives the view that flies and its direction, so the list must not be empty. The
// cells open as the flight starts, not when it lands, so the arrows behind need not wait for it.
void StartArrowMoveSuccess(BoardServices& board, const List<int>& entities, const MoveOptions& options) {
    const auto first = board.Cells.GetEntityWithUniqueId(entities.First());
    if (first->hasEasterEggBasketIndex()) return OpenEgg(board, first, options.UseEvent);

    const FlightPath path = PathOf(board, *first);
    const Handle<LevelArrowView> view = first->LevelArrowView();
    view->CleanupEntities = entities;
    if (!options.IsQuickResolve) view->SetSquareColor(LevelArrowColorState::Success);
    OpenForFlight(board, entities, options.UseEvent);
    view->SpawnTrail();
    view->RemoveConnector();
    view->RemoveTopSprite();

    // The two multipliers combine: 2 for all flights and 1.5 for this one play it at 3 times its
    // speed.
    const Tween flight =
        Fly(board, *view, path, options).SetTimeScale(flights->SpeedMultiplier * options.SpeedMultiplier);
    AddActiveArrowTween(board, flight);
    LandOnComplete(board, flight, view);
    AddTweenToManualUpdate(board.Tweeners, flight);
}

// All the cells open before the first view leaves, then each view gets a sequence of its own. With
// three arrows, `highlightDelay` 0.1 and `moveDelay` 0.05, they light up at 0, 0.1 and 0.2 s and
// depart at 0.3, 0.25 and 0.2 s.
void StartLineArrowsMoveSuccess(BoardServices& board, const List<int>& entities, bool useEvent, float highlightDelay,
                                float moveDelay) {
    OpenForFlight(board, entities, useEvent);
    const int last = entities.Count() - 1;
    // The callbacks run after this call has returned, so they hold the audio by a handle of their
    // own.
    const Handle audio(board.Audio);
    for (int i = 0; i <= last; ++i) {
        const auto cell = board.Cells.GetEntityWithUniqueId(entities[i]);
        // An egg was opened above but does not fly. Its index still counts in the delays, which
        // leaves a gap in the rhythm.
        if (cell->hasEasterEggBasketIndex()) continue;

        const FlightPath path = PathOf(board, *cell);
        const Handle<LevelArrowView> view = cell->LevelArrowView();
        view->CleanupEntities = {entities[i]};
        view->SpawnTrail();
        const auto lightUp = [view, audio] {
            view->SetSquareColor(LevelArrowColorState::Success);
            audio->PlayFieldComboSound(true, false, true);
        };
        const float departure = (last - i) * moveDelay + last * highlightDelay;
        const Tween flight =
            Tweens::Sequence(&board)
                .InsertCallback(i * highlightDelay, lightUp)
                .InsertCallback(departure, [audio] { audio->PlayFieldFlySound(); })
                .Insert(departure, Glide(*view, path.Turn, path.FirstLegSeconds()))
                .Insert(departure + path.FirstLegSeconds(), Glide(*view, path.Target, path.SecondLegSeconds()));
        LandOnComplete(board, flight, view);
        AddTweenToManualUpdate(board.Tweeners, flight);
    }
}

void StartArrowMoveFail(BoardServices& board, int wallPos, const List<int>& entities,
                        LevelArrowColorState endColorState, bool isFree) {
    const Bump bump = PrepareBump(board, wallPos, entities);
    AnimateArrowMoveFail(board, bump.View, bump.Start, bump.Stop, endColorState, false, isFree);
}

void SetArrowAnimationSpeedMultiplier(float multiplier) {
    flights->SpeedMultiplier = multiplier;
    for (const Tween& flight : flights->Active) flight.SetTimeScale(multiplier);
}

void HurryFlights(float seconds) {
    // With no time left, a flight lands in the next frame.
    const float within = std::max(seconds, 1 / 240.0f);
    for (const Tween& flight : flights->Active) {
        if (!flight.IsActive()) continue;
        const float left = flight.Duration() - flight.Elapsed();
        // `left` is in the tween's own time, so at time scale s it takes left / s seconds. With 2
        // s left at scale 1 and 0.5 s allowed, the scale becomes 4; with 0.4 s left it stays at 1.
        if (left > within * flight.TimeScale()) flight.SetTimeScale(left / within);
    }
}

float ArrowAnimationSpeedMultiplier() {
    return flights->SpeedMultiplier;
}

void AddActiveArrowTween(BoardServices& board, const Tween& flight) {
    // A flight that ends with the level never lands.
    flights->Active.RemoveAll([](const Tween& earlier) { return !earlier.IsActive(); });
    flights->Active.Add(flight);
    flight.OnComplete(&board, [flight] { flights->Active.Remove(flight); });
}

int ActiveArrowTweenCount() {
    return flights->Active.Count();
}

// The ids are read from the view on completion, not now. A cell that is gone by then is passed
// over.
void LandOnComplete(BoardServices& board, const Tween& flight, Handle<LevelArrowView> view) {
    flight.OnComplete(view, [board = Handle(board), view] {
        for (const int id : view->CleanupEntities) {
            const auto cell = board->Cells.GetEntityWithUniqueId(id);
            if (!cell) continue;
            cell->isArrowFlying(false);
            if (cell->hasMagnetArrowComboSound()) cell->RemoveMagnetArrowComboSound();
            cell->isMagnetUnlockedArrow(false);
        }
    });
}

// Changes only the coordinate along the arrow, so that the view's edge meets the near edge of the
// wall's cell. Going right to wall 6 gives 5 at scale 1 and 5.1 at scale 0.8; going left to wall 2
// gives 3 at scale 1. Without a direction, the view's own position comes back.
Vector2 GetBounceStop(const LevelArrowView& view, ArrowDirection direction, int wallPos) {
    Vector2 stop = view.Self().Position();
    const Vector2Int step = PositionExtensions::GetArrowDelta(direction);
    const int axis = IsHorizontal(direction) ? 0 : 1;
    if (step[axis] != 0) stop[axis] = wallPos - step[axis] * (0.5f + 0.5f * view.ViewScale[axis]);
    return stop;
}

// Expects the view's `CleanupEntities` to be filled, as `PrepareBump` does, since
// `SetToDefaultArrow` walks that list on completion to take the flying marks off.
void AnimateArrowMoveFail(BoardServices& board, Handle<LevelArrowView> view, Vector2 start, Vector2 stop,
                          LevelArrowColorState endColorState, bool playHaptic, bool isFree) {
    const Tween move = AnimateBump(board, view, start, stop, playHaptic, isFree);
    // Read as it lands, not now: a mistake elsewhere in the meantime may have taken the chain's red from this square.
    view->LandingSquare = endColorState;
    move.OnComplete(view, [board = Handle(board), view] { SetToDefaultArrow(*board, view, view->LandingSquare); });
    AddTweenToManualUpdate(board.Tweeners, move);
}

// A cell that is gone is skipped, but the view still gets its square's colour and loses its trail.
void SetToDefaultArrow(BoardServices& board, Handle<LevelArrowView> view, LevelArrowColorState endColorState) {
    for (const int id : view->CleanupEntities) {
        if (const auto cell = board.Cells.GetEntityWithUniqueId(id)) cell->isArrowFlying(false);
    }
    view->SetSquareColor(endColorState);
    view->KillTrail();
}

}  // namespace EcsExtensions
}  // namespace Code
