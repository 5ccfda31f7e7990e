#pragma once

#include "engine/tween/tween.h"
#include "foundation/prelude.h"
#include "levels/data/arrow_direction.h"
#include "views/level/board/level_arrow_color_state.h"

namespace Code {

class BoardServices;
class LevelArrowView;
class LevelImageEntity;
class TweenersContext;
class TweenersEntity;
struct LevelData;

/// The way of a view off the board: a slow first leg to `Turn`, then a fast one.
struct FlightPath {
    FlightPath(Vector2 start, ArrowDirection direction, const LevelData& data);

    float FirstLegSeconds() const;
    float SecondLegSeconds() const;

    Vector2 Start;
    Vector2 Turn;
    Vector2 Target;
};

struct MoveOptions {
    /// Without it the opened cells wait for `InvokeOnCellUnlocked`.
    bool UseEvent = true;
    float SpeedMultiplier = 1;
    /// Runs when the first leg ends, unless the level is left before.
    Action<> Callback;
    /// One even leg and no flash, for the arrows that are left at the end of a level.
    bool IsQuickResolve = false;
};

namespace EcsExtensions {

// Distances are in cells, and speeds in cells a second.
constexpr int ArrowAdditionalDistance = 50;
constexpr int ShortDistanceInt = 3;
constexpr float StartMoveSpeed = 10;
constexpr float MoveSpeed = 24;
constexpr float FailedMoveSpeedShortDistance = 7;
constexpr float FailedMoveSpeed = 20;

/// From now on only the level's runner advances the tween, and ends it when the level is left.
Handle<TweenersEntity> AddTweenToManualUpdate(TweenersContext& tweeners, const Tween& tween,
                                              bool completeOnKill = false);

/// Opens a cell: it stops blocking, and the first time pays its gold or seconds and lights its bomb.
void ArrowUnlock(BoardServices& board, Handle<LevelImageEntity> cell, bool useEvent);
/// Announces a cell that was opened without `useEvent`, once.
void InvokeOnCellUnlocked(BoardServices& board, Handle<LevelImageEntity> cell);

/// Opens the cells of one arrow, by unique id, and flies their view off the board. An egg only opens.
void StartArrowMoveSuccess(BoardServices& board, const List<int>& entities, const MoveOptions& options = {});
/// The arrows light up from the tapped one outwards, and leave from the far end.
void StartLineArrowsMoveSuccess(BoardServices& board, const List<int>& entities, bool useEvent, float highlightDelay,
                                float moveDelay);
/// Bounces an arrow off the row or column `wallPos`. A long arrow only flashes. One that `isFree`, a mistake costing
/// nothing, shows no red but a pale glow.
void StartArrowMoveFail(BoardServices& board, int wallPos, const List<int>& entities,
                        LevelArrowColorState endColorState, bool isFree = false);
/// Applies to the flights under way, and to later ones.
void SetArrowAnimationSpeedMultiplier(float multiplier);
/// Speeds up each flight under way that would land more than `seconds` from now, so that it lands then; the others keep
/// their pace. Flights started later are left as they come.
void HurryFlights(float seconds);

// The pieces that the moves of long arrows are made of too.

float ArrowAnimationSpeedMultiplier();
/// Lets `SetArrowAnimationSpeedMultiplier` reach the flight until it lands.
void AddActiveArrowTween(BoardServices& board, const Tween& flight);
/// The flights that `SetArrowAnimationSpeedMultiplier` reaches.
int ActiveArrowTweenCount();
/// When the flight completes, the view's `CleanupEntities` that are still there stop flying.
void LandOnComplete(BoardServices& board, const Tween& flight, Handle<LevelArrowView> view);
/// Where a view touches the row or column `wallPos`.
Vector2 GetBounceStop(const LevelArrowView& view, ArrowDirection direction, int wallPos);
void AnimateArrowMoveFail(BoardServices& board, Handle<LevelArrowView> view, Vector2 start, Vector2 stop,
                          LevelArrowColorState endColorState, bool playHaptic, bool isFree = false);
void SetToDefaultArrow(BoardServices& board, Handle<LevelArrowView> view, LevelArrowColorState endColorState);

}  // namespace EcsExtensions
}  // namespace Code
