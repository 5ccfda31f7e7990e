/*
 * Plays the moves of arrows that span several cells: it gathers the cells, marks them as flying
 * and builds the tweens that move their views. A long arrow sends only its end's view flying,
 * while the rest of its body burns away cell by cell. A straight arrow moves as a train of wagons,
 * which either leaves or bounces off an obstacle. Each view's CleanupEntities is filled with the
 * ids of the cells it carries before the view is handed to LandOnComplete or AnimateArrowMoveFail.
 */
#include "ecs/rules/long_arrows.h"

#include "content/configs/sound_clip.h"
#include "content/data/long_arrow_skin.h"
#include "ecs/input_context.h"
#include "ecs/item_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_paths.h"
#include "ecs/rules/board_services.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/tween_extensions.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/board/particle_view.h"

namespace Code::EcsExtensions {
namespace {

using Cell = Handle<LevelImageEntity>;
using View = Handle<LevelArrowView>;

// The cells beyond `from`, towards one end.
List<Cell> Walk(Cell from, bool towardsTail, const LevelImageContext& cells) {
    // Each step follows the link of the cell just reached, not of the first one, so the walk can
    // go round bends. The list runs outwards from `from`, which is not in it.
    List<Cell> walked;
    for (Cell cell = from;;) {
        const ArrowDirection link = towardsTail ? cell->longArrow().LinkTailDir : cell->longArrow().LinkHeadDir;
        cell = cells.GetEntityWithGridPosition(cell->GridPosition() + PositionExtensions::GetArrowDelta(link));
        // The last two tests end the walk when links lead back to a cell already met; without them
        // a ring of links would never end.
        if (!cell || !cell->hasLongArrow() || cell == from || walked.Contains(cell)) return walked;
        walked.Add(cell);
    }
}

// The particle goes back to its pool when the timer of its entity ends, or with the level.
void PlaySkinParticle(BoardServices& board, const Template<ParticleView>& effect, Handle<Node> parent,
                      Vector2 position) {
    if (!effect) return;
    const auto particle = ObjectPool::CreatePoolAndSpawn(effect, parent, position);
    particle->PlayParticle();
    board.Items.CreateEntity()->ReplaceParticleView(particle)->ReplaceTimer(particle->GetDuration(),
                                                                            particle->GetDuration());
}

void OpenInFlight(BoardServices& board, Cell cell, bool useEvent) {
    // Set before the unlock, so that whatever ArrowUnlock sets off already finds the cell in
    // flight.
    cell->isArrowFlying(true);
    ArrowUnlock(board, cell, useEvent);
}

// The pull and the shake run together for ArrowStartDuration. Only after them does the callback
// change the view's looks, so the trail starts from the place where the arrow came loose.
Tween TearLoose(Handle<BoardServices> board, View view, ArrowDirection direction, Ref<LongArrowSkin> skin) {
    Node& node = view->Self();
    const Vector2 loose =
        node.Position() + Vector2(PositionExtensions::GetArrowDelta(direction)) * skin->ArrowStartDistance;
    const Vector2 strength{skin->ArrowStartShakeAmount, skin->ArrowStartShakeAmount};
    return Tweens::Sequence(board)
        .Append(Tweens::Move(node, loose, skin->ArrowStartDuration).SetEase(skin->ArrowStartEase))
        .Join(Tweens::ShakePosition(node, skin->ArrowStartDuration, strength, skin->ArrowStartShakeVibrato))
        .AppendCallback([=] {
            view->RemoveTopSprite();
            PlaySkinParticle(*board, skin->ParticleViewTemplate, nullptr, view->Self().Position());
            view->SpawnTrail();
            view->SetSquareColor(LevelArrowColorState::Success);
        });
}

// Where the cell's view stands; once the view has gone back to its pool, the cell's own place.
Vector2 PlaceOf(const LevelImageEntity& cell) {
    const bool hasView = cell.hasLevelArrowView() && cell.LevelArrowView() && !cell.isViewCleanedUp();
    return hasView ? cell.LevelArrowView()->Self().Position() : Vector2(cell.GridPosition());
}

// Each cell has its turn, so that the burning keeps its pace past a cell that was open already.
Tween BurnAway(Handle<BoardServices> board, const List<Cell>& body, Ref<LongArrowSkin> skin) {
    const Tween chain = Tweens::Sequence(board);
    for (const Cell cell : body) {
        chain.AppendCallback([=] {
            // The turn comes some time after the body was gathered, and the entity may be gone by
            // then. Its interval below still passes.
            if (!cell) return;
            PlaySkinParticle(*board, skin->ParticleViewTemplate, nullptr, PlaceOf(*cell));
            cell->isArrowFlying(false);
            HapticsController::PlayHaptic(HapticType::Light);
            board->Audio.PlaySfxClip(SoundType::LongArrow);
        });
        // The delay follows the cell, so the first burns at once: with a DestroyDelay of 0.1, the
        // third burns 0.2 seconds after the chain starts.
        chain.AppendInterval(skin->DestroyDelay);
    }
    return chain;
}

// Neighbouring cells may share a wagon, which moves once and lands them all.
List<View> CoupleWagons(const List<Cell>& train) {
    List<View> wagons;
    for (const Cell cell : train) {
        const View wagon = cell->LevelArrowView();
        // The ids left from an earlier use are cleared only when a wagon is first met; clearing at
        // each cell would keep just the last one's id. Three cells of which the first two share a
        // view give two wagons, with two ids and one. Wagons keep the order of the train, so the
        // engine comes first.
        if (!wagons.Contains(wagon)) wagons.Add(wagon)->CleanupEntities.Clear();
        wagon->CleanupEntities.Add(cell->UniqueId());
        cell->isArrowFlying(true);
    }
    return wagons;
}

Vector2 SmokeOffset(const StraightArrowSkin& skin, ArrowDirection direction) {
    switch (direction) {
        case ArrowDirection::Up: return skin.ParticleOffsetUp;
        case ArrowDirection::Down: return skin.ParticleOffsetDown;
        case ArrowDirection::Left: return skin.ParticleOffsetLeft;
        case ArrowDirection::Right: return skin.ParticleOffsetRight;
        default: return {0, 0};
    }
}

void StartEngine(BoardServices& board, LevelArrowView& engine, ArrowDirection direction,
                 const StraightArrowSkin& skin) {
    engine.RemoveTopSprite();
    PlaySkinParticle(board, skin.ParticleViewTemplate, engine.Self(), SmokeOffset(skin, direction));
    engine.SetSquareColor(LevelArrowColorState::Success);
    board.Audio.PlaySfxClip(SoundType::TrainStart);
}

// One tick for each cell that the engine passes, as many as the train is long.
void RumbleAlong(const Tween& ride, View engine, int length) {
    // The count is held outside the lambda so that it lasts from one update to the next, and the
    // loop catches up when a frame passes several cells. With a length of 4 and one tick played, a
    // distance of 3.7 gives 3, so two more ticks play; beyond 4 none do.
    ride.OnUpdate(engine, [engine, length, start = engine->Self().Position(), ticks = New<int>(0)] {
        const int travelled = std::min(TruncateToInt(Distance(start, engine->Self().Position())), length);
        for (; *ticks < travelled; ++*ticks) HapticsController::PlayHaptic(HapticType::Light);
    });
}

}  // namespace

void FillLongArrowList(Cell arrow, List<Cell>& list, const LevelImageContext& cells) {
    // The list is emptied even when there is no arrow to follow. After the arrow itself, the two
    // sides take turns by distance: two cells headwards and one tailwards give arrow, head 1, tail
    // 1, head 2.
    list.Clear();
    if (!arrow || !arrow->hasLongArrow()) return;
    list.Add(arrow);
    const List<Cell> headSide = Walk(arrow, false, cells);
    const List<Cell> tailSide = Walk(arrow, true, cells);
    for (int i = 0; headSide.HasIndex(i) || tailSide.HasIndex(i); ++i) {
        if (headSide.HasIndex(i)) list.Add(headSide[i]);
        if (tailSide.HasIndex(i)) list.Add(tailSide[i]);
    }
}

// Runs from the end that `start` stands for to the opposite one, so the leading cell comes first.
// A head at (1, 2) with its tail at (4, 2) has a span of (3, 0) and a step of (1, 0), which visits
// x from 1 to 4. Any start that is not a head counts from the tail. Places that hold no straight
// arrow are left out, so the train may be shorter than the span.
List<Cell> GetStraightArrowEntities(const LevelImageEntity& start, const LevelImageContext& cells) {
    const auto& arrow = start.longArrow();
    const Vector2Int from = arrow.IsHead ? arrow.HeadPosition : arrow.TailPosition;
    const Vector2Int span = (arrow.IsHead ? arrow.TailPosition : arrow.HeadPosition) - from;
    const Vector2Int step{std::clamp(span.x, -1, 1), std::clamp(span.y, -1, 1)};
    List<Cell> train;
    for (int i = 0; i <= std::max(std::abs(span.x), std::abs(span.y)); ++i) {
        const Cell cell = cells.GetEntityWithGridPosition(from + i * step);
        if (cell && cell->hasLongArrow() && cell->longArrow().IsStraightArrow) train.Add(cell);
    }
    return train;
}

// The end nearer to the cell comes first, and an end without a direction is dropped. Both end
// positions must hold an entity, since the filter reads its direction.
List<Cell> GetStraightArrowEnds(const LevelImageEntity& cell, const LevelImageContext& cells) {
    List<Vector2Int> ends{cell.longArrow().TailPosition, cell.longArrow().HeadPosition};
    ends.SortBy([&](Vector2Int end) { return Distance(end, cell.GridPosition()); });
    return ends.Select([&](Vector2Int end) { return cells.GetEntityWithGridPosition(end); }).Where([](const Cell& end) {
        return end->ArrowDirection() != ArrowDirection::None;
    });
}

Cell FindFreeStraightArrowEnd(const LevelImageEntity& cell, const LevelContext& level, const LevelImageContext& cells) {
    // The ends come nearest first, so where both could move, the one closer to the cell is taken.
    return GetStraightArrowEnds(cell, cells).FindOr([&](Cell end) { return CanArrowMove(*end, level, cells); });
}

void StartLongArrowMoveSuccess(BoardServices& board, int entityId, const MoveOptions& options) {
    const Cell end = board.Cells.GetEntityWithUniqueId(entityId);
    const View view = end->LevelArrowView();
    const auto skin = board.Level.LevelLongArrowsSkin().As<LongArrowSkin>();
    // Measured while the view still stands at its cell, before the tearing loose shifts it.
    const FlightPath path(view->Self().Position(), end->ArrowDirection(), *board.Level.LevelData());

    // The view carries the end's cell alone; BurnAway ends the flying of the other cells.
    view->CleanupEntities = {entityId};
    OpenInFlight(board, end, options.UseEvent);
    // The body lies behind the end that leaves: from the head the walk goes towards the tail,
    // otherwise towards the head.
    const List<Cell> body = Walk(end, end->longArrow().IsHead, board.Cells);
    for (const Cell cell : body) OpenInFlight(board, cell, options.UseEvent);
    view->SetOrderAbove();
    view->KillTrail();
    view->RemoveConnector();

    const float seconds = path.FirstLegSeconds() + path.SecondLegSeconds();
    const Tween flight = Tweens::Sequence(&board)
                             .Append(Tweens::Move(view->Self(), path.Target, seconds).SetEase(Ease::Linear))
                             .Join(view->AnimateTrailAlpha());
    // The time counts from the start of the flight, not of the whole move: with legs of 0.4 and
    // 0.6 seconds, the callback runs 0.4 seconds after the tearing loose is over.
    if (options.Callback) flight.InsertCallback(path.FirstLegSeconds(), options.Callback);
    // The flight is listed, not the whole move: the tearing loose, the burning and the shake keep the pace they
    // started at whatever the multiplier does meanwhile, and so does the flight, a step that runs on the move's clock.
    AddActiveArrowTween(board, flight);
    LandOnComplete(board, flight, view);

    // Input stays off through the tearing loose as well, since the shake whose completion resumes
    // it starts only with the flight.
    board.Input.isInputAvailable(false);
    const Tween shake = TweenExtensions::Shake(board.CameraView().PictureCameraTransform())
                            .OnComplete(&board, &BoardServices::ResumeInput);
    // The joined tweens start together with the flight, so nothing burns before the arrow has come
    // loose.
    const Tween move = Tweens::Sequence(&board)
                           .Append(TearLoose(board, view, end->ArrowDirection(), skin))
                           .Append(flight)
                           .Join(BurnAway(board, body, skin))
                           .Join(shake)
                           .SetTimeScale(ArrowAnimationSpeedMultiplier() * options.SpeedMultiplier);
    AddTweenToManualUpdate(board.Tweeners, move);
}

void StartStraightArrowMoveSuccess(BoardServices& board, int entityId, bool useEvent) {
    const Cell end = board.Cells.GetEntityWithUniqueId(entityId);
    const ArrowDirection direction = end->ArrowDirection();
    const auto skin = board.Level.LevelLongArrowsSkin().As<StraightArrowSkin>();
    const List<Cell> train = GetStraightArrowEntities(*end, board.Cells);
    for (const Cell cell : train) ArrowUnlock(board, cell, useEvent);

    // Counts cells, not wagons, so a wagon of two cells holds back those behind it twice as long.
    // With a MoveDelay of 0.2 and 0.1 for each segment, wagons of 1, 2 and 1 cells set off at 0.2,
    // 0.3 and 0.5 seconds. Zero also marks the engine.
    int cellsAhead = 0;
    for (const View wagon : CoupleWagons(train)) {
        // Each wagon has a path from its own place, and each leg lasts its distance over its
        // speed: 6 units at a speed of 3 take 2 seconds.
        const FlightPath path(wagon->Self().Position(), direction, *board.Level.LevelData());
        wagon->KillTrail();
        const Tween ride = Tweens::Sequence(&board);
        if (cellsAhead == 0) {
            // Capturing the reference by value would copy the services themselves, so a handle is
            // captured in its place.
            ride.AppendCallback([=, board = Handle(board)] { StartEngine(*board, *wagon, direction, *skin); });
            RumbleAlong(ride, wagon, train.Count());
        }
        ride.AppendInterval(skin->MoveDelay + skin->DelayBetweenEachSegment * cellsAhead)
            .Append(Tweens::Move(wagon->Self(), path.Turn, Distance(path.Start, path.Turn) / skin->StartMoveSpeed)
                        .SetEase(skin->StartMoveEase))
            .Append(Tweens::Move(wagon->Self(), path.Target, Distance(path.Turn, path.Target) / skin->EndMoveSpeed)
                        .SetEase(skin->EndMoveEase));
        LandOnComplete(board, ride, wagon);
        AddTweenToManualUpdate(board.Tweeners, ride);
        cellsAhead += wagon->CleanupEntities.Count();
    }
}

void StartStraightArrowMoveFail(BoardServices& board, int wallPos, int entityId, LevelArrowColorState endColorState,
                                bool isFree) {
    const Cell end = board.Cells.GetEntityWithUniqueId(entityId);
    const View engine = end->LevelArrowView();
    // Worked out once for the engine and added to every wagon's start, so the train keeps its
    // spacing: an end at (2, 3) that stops at (4, 3) moves each wagon by (2, 0).
    const Vector2 offset = GetBounceStop(*engine, end->ArrowDirection(), wallPos) - Vector2(end->GridPosition());
    for (const View wagon : CoupleWagons(GetStraightArrowEntities(*end, board.Cells))) {
        const Vector2 start = wagon->Self().Position();
        AnimateArrowMoveFail(board, wagon, start, start + offset, endColorState, wagon == engine, isFree);
    }
}

}  // namespace Code::EcsExtensions
