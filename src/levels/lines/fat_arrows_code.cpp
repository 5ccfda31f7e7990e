/*
 * Drives a grid puzzle in which tapped arrows fly off the board if the way ahead of them is free,
 * or bump into the obstacle and cost a heart if it is not. UpdateGame is the per-frame entry: it
 * turns clicks into queued unlocks and fails, brings colours and views up to date, applies the
 * queues to progress and hearts, checks for the end of the level, then advances the running
 * animations. FatArrowsContext holds the state these steps share, while each arrow's entity
 * carries its own flags, travelled distance and view handle. A tap only queues an arrow index; the
 * flags change when the queue is drained later in the same frame. The view helpers do nothing for
 * an entity without a view, so the game rules work whether or not one has been spawned.
 */
#include "levels/lines/fat_arrows_code.h"

#include "engine/core/time.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/easing.h"
#include "foundation/utils/tween_extensions.h"
#include "levels/data/lines_gameplay_data.h"
#include "levels/lines/fat_arrow_views.h"
#include "levels/lines/fat_arrows_utils.h"
#include "levels/lines/lines_level_progress.h"
#include "playerdata/player_data_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {

int FatArrowsContext::Width() const {
    return GameplayData ? GameplayData->LevelWidth : 0;
}

int FatArrowsContext::Height() const {
    return GameplayData ? GameplayData->LevelHeight : 0;
}

// Positions stores the cells of the arrows in one flat array, and an offset with a length picks
// out one arrow's run. The result points into that array, so it is valid only while Positions
// stays unchanged. GameplayData must be set before the call.
std::span<const vec2int> FatArrowsContext::Cells(int arrow) const {
    const Lines::LinesGameplayData& data = *GameplayData;
    const int first = data.ElementOffsets[arrow];
    const int length = data.ArrowLengths[arrow];
    // Comparing with Count minus length keeps first + length from being computed, so a huge offset
    // cannot overflow. With offset 4, length 3 and 7 positions, 4 > 4 is false and cells 4 to 6
    // are returned.
    if (first < 0 || length < 0 || first > data.Positions.Count() - length) throw std::out_of_range("arrow");
    return {data.Positions.Data() + first, static_cast<std::size_t>(length)};
}

namespace FatArrowsPositionExtensions {

// Walks from checkPosition in the given direction until it leaves the grid, and reports the first
// cell held by an arrow that is still locked. The start cell is tested too, so callers pass the
// cell in front of the head rather than the head itself. A start outside the grid means nothing is
// in the way, and the arrow can unlock.
BlockCheckResult CheckIfBlocked(Vector2Int checkPosition, ArrowDirection direction, const FatArrowsContext& context) {
    const Vector2Int step = FatArrowsContext::DirectionDeltas.at(static_cast<int>(direction));
    for (Vector2Int cell = checkPosition; context.IsOnGrid(cell); cell += step) {
        const int arrow = context.ArrowIndicesOnGrid[context.CellIndex(cell)];
        // A negative index marks a cell without an arrow. Unlocked arrows are passed over by their
        // flag, so their grid entries need not be erased for the path to open.
        if (arrow >= 0 && !context.Entities[arrow].ArrowUnlocked) return {.CanUnlock = false, .BlockedPos = cell};
    }
    return {.CanUnlock = true};
}

}  // namespace FatArrowsPositionExtensions

namespace FatArrowsCode {
namespace {

using FatArrowsPositionExtensions::CheckIfBlocked;

Vector2Int Ahead(const FatArrowEntity& entity) {
    return entity.HeadPosition + FatArrowsContext::DirectionDeltas.at(static_cast<int>(entity.Direction));
}

// An arrow that has been released or is still playing its bump takes no new taps and does not
// react to being hit.
bool IsTappable(const FatArrowEntity& entity) {
    return !entity.ArrowUnlocked && !entity.AnimatingFail;
}

// Repaints only when the monochrome switch, the colour mode or the colour list index differs from
// the values last applied. Those values are stored before painting, so the next frame returns
// early unless something changes again.
void RecolorAll(FatArrowsContext& context) {
    const FatArrowsConfig& config = *context.FatArrowsConfig;
    const bool monochromeChanged = context.MonochromeArrows != context.LastMonochromeArrows;
    if (!monochromeChanged && config.ColorMode == context.CurrentColorMode &&
        context.ColorListIndex == context.LastColorListIndex) {
        return;
    }
    context.LastMonochromeArrows = context.MonochromeArrows;
    context.CurrentColorMode = config.ColorMode;
    context.LastColorListIndex = context.ColorListIndex;
    if (context.MetaCameraView) {
        context.MetaCameraView->PictureCamera().BackgroundColor =
            GetBgColor(context.ColorListIndex, config.ColorMode, config);
    }
    for (FatArrowEntity& entity : context.Entities) {
        FatArrowsUtils::SetArrowColor(context, entity);
        SetColorBasedOnState(context, entity);
        // The choice of sprite depends on the monochrome switch, so a change of colour alone skips
        // the sprite refresh.
        if (!monochromeChanged || !entity.View) continue;
        entity.View->UseDefaultSprite = FatArrowsUtils::ShouldUseDefaultTileSprite(context);
        entity.View->UseMonochromeSprite = context.MonochromeArrows;
        entity.View->RefreshSprites();
    }
}

// The order matters: the spawned view must exist before it gets segments, and the segments come
// before the sprite refresh and colouring. If the spawn yields no view, the later steps return at
// once and the entity is tried again next frame.
void CreateMissingViews(FatArrowsContext& context) {
    for (FatArrowEntity& entity : context.Entities) {
        if (!EntityNeedsView(entity)) continue;
        Cleanup(entity, true);
        InitEntityView(context, entity);
        InitSegmentViews(context, entity, 0, context.GameplayData->ArrowLengths[entity.ArrowIndex] - 1, true);
        InitViewAfterSetup(context, entity);
        AddDotViewsToView(context, entity);
    }
}

// Starts the bump animation for queued arrows and charges for the mistake. ErrorArrows makes an
// arrow cost a heart once: with 3 hearts, the first fail of arrow 5 leaves 2, and a second fail of
// arrow 5 replays the animation but leaves hearts and Fails alone.
bool ProcessPendingFails(FatArrowsContext& context) {
    LinesLevelProgress& progress = *context.LevelProgress;
    for (int k = 0; k < context.ArrowsPendingFail.Count; ++k) {
        const int arrow = context.ArrowsPendingFail.Items[k];
        FatArrowEntity& entity = context.Entities[arrow];
        entity.AnimatingFail = true;
        HapticsController::PlayHaptic(HapticType::Light);
        entity.FailedAlready = true;
        if (!progress.ErrorArrows.HasIndex(arrow) || !progress.ErrorArrows[arrow]) {
            if (progress.ErrorArrows.HasIndex(arrow)) progress.ErrorArrows[arrow] = true;
            ++progress.Fails;
            // Unlimited hearts still count towards Fails; only the heart bookkeeping is skipped.
            if (!context.IsInfiniteHearts) {
                --context.Hearts;
                context.HeartsChanged = true;
                progress.HeartsRemaining = context.Hearts;
            }
        }
        AnimateWrongMoveColor(context, entity);
        context.FailAnimatingArrows.Add(arrow);
    }
    // Empties the queue and tells the caller whether it held anything, which decides if progress
    // is saved.
    return std::exchange(context.ArrowsPendingFail.Count, 0) > 0;
}

bool ProcessPendingUnlocks(FatArrowsContext& context) {
    LinesLevelProgress& progress = *context.LevelProgress;
    for (int k = 0; k < context.ArrowsPendingUnlock.Count; ++k) {
        const int arrow = context.ArrowsPendingUnlock.Items[k];
        FatArrowEntity& entity = context.Entities[arrow];
        // Set before the flight begins, so other arrows can pass through these cells while this
        // one is still moving on screen.
        entity.ArrowUnlocked = true;
        SetDotViewVisible(entity, true);
        if (progress.UnlockedArrows.HasIndex(arrow)) progress.UnlockedArrows[arrow] = true;
        AnimateCorrectMoveColor(context, entity);
        entity.ElapsedTime = 0;
        context.UnlockedAnimatingArrows.Add(arrow);
        HapticsController::PlayHaptic(HapticType::Light);
    }
    return std::exchange(context.ArrowsPendingUnlock.Count, 0) > 0;
}

// A loss takes two stages. Running out of hearts sets WaitingForGameLost, and GameLost follows in
// a later frame once no bump or flight is running, so the last mistake is seen in full. A win is
// declared as soon as the last arrow is unlocked, without waiting for its flight, and it is tested
// before the hearts.
void CheckLevelEnd(FatArrowsContext& context) {
    const bool animating = context.FailAnimatingArrows.Count > 0 || context.UnlockedAnimatingArrows.Count > 0;
    if (!animating && context.WaitingForGameLost) {
        context.GameLost = true;
        context.WaitingForGameLost = false;
    }
    if (context.GameWon || context.GameLost) return;
    const bool allUnlocked =
        std::ranges::all_of(context.Entities, [](const FatArrowEntity& entity) { return entity.ArrowUnlocked; });
    if (allUnlocked) {
        context.GameWon = true;
    } else if (context.Hearts <= 0 && !context.IsInfiniteHearts) {
        context.WaitingForGameLost = true;
        context.PressedWrongArrowThisFrame = false;
    }
}

// Moves each failing arrow out to its obstacle and back. With a target of 2 and 0.5 travelled per
// frame, the fourth step reaches 2 and turns the arrow round, and the fifth step back falls below
// 0 and ends the bump.
void AnimateFails(FatArrowsContext& context, float deltaTime) {
    const FatArrowsConfig& config = *context.FatArrowsConfig;
    // Runs backwards so that removing entry k does not disturb the entries still to be visited.
    for (int k = context.FailAnimatingArrows.Count - 1; k >= 0; --k) {
        FatArrowEntity& entity = context.Entities[context.FailAnimatingArrows.Items[k]];
        float speed = config.FailSpeed;
        if (entity.TargetFailDistance < 3) speed *= config.FailSpeedMultiplierSmallDistance;
        SetArrowViewState(entity, entity.DistanceTravelled, false);
        entity.DistanceTravelled += (entity.FailAnimReturning ? -speed : speed) * deltaTime;

        // The distance is clamped to the target so that a long frame cannot push the arrow into
        // the obstacle. A target of 0, with the obstacle right in front, turns round on the first
        // step.
        if (!entity.FailAnimReturning && entity.DistanceTravelled >= entity.TargetFailDistance) {
            entity.DistanceTravelled = entity.TargetFailDistance;
            entity.FailAnimReturning = true;
            SetArrowViewState(entity, entity.DistanceTravelled, false);
            const Vector2Int obstacle = entity.HitObstaclePosition;
            const int hit = context.IsOnGrid(obstacle) ? context.ArrowIndicesOnGrid[context.CellIndex(obstacle)] : -1;
            // The obstacle may have been unlocked or begun its own bump since the tap, and then it
            // shows no reaction. The same test covers an arrow blocked by its own body, because
            // its AnimatingFail flag is still set here.
            if (hit >= 0 && IsTappable(context.Entities[hit])) {
                if (context.Audio) context.Audio->PlaySfxClip(SoundType::WrongMove);
                HapticsController::PlayHaptic(HapticType::Medium);
                FatArrowEntity& other = context.Entities[hit];
                // An arrow that failed earlier must end in the error colour again, while one
                // without a mistake returns to its own colour.
                if (other.FailedAlready) {
                    AnimateWrongArrowHitThisArrowColorAndThenFail(context, other);
                } else {
                    AnimateWrongArrowHitThisArrowColor(context, other);
                }
            }
        } else if (entity.FailAnimReturning && entity.DistanceTravelled < 0) {
            entity.DistanceTravelled = 0;
            entity.FailAnimReturning = false;
            entity.AnimatingFail = false;
            context.FailAnimatingArrows.RemoveAt(k);
            // The arrow has just left the list, so its resting pose has to be drawn now.
            SetArrowViewState(entity, 0, false);
        }
    }
}

// Accelerates released arrows from StartSpeed to MaxSpeed and recycles their views once they have
// left the screen. With speeds 5 and 25 and an eased value of 0.5, the arrow moves at 15 units per
// second.
void AnimateFlights(FatArrowsContext& context, float deltaTime) {
    const FatArrowsConfig& config = *context.FatArrowsConfig;
    const Rect visible = FatArrowsCameraUtils::GetScreenRect(context);
    const auto inside = [&](Vector2 point) {
        return point.x >= visible.Min.x && point.x < visible.Max().x && point.y >= visible.Min.y &&
               point.y < visible.Max().y;
    };
    for (int k = context.UnlockedAnimatingArrows.Count - 1; k >= 0; --k) {
        FatArrowEntity& entity = context.Entities[context.UnlockedAnimatingArrows.Items[k]];
        SetArrowViewState(entity, entity.DistanceTravelled, true);
        entity.ElapsedTime += deltaTime;
        // A duration of zero or less means full speed at once and avoids dividing by zero.
        const float t = config.AccelerationDuration > 0 ? Clamp01(entity.ElapsedTime / config.AccelerationDuration) : 1;
        // Some easing curves overshoot, and the clamp keeps the speed between the two configured
        // values.
        const float eased = Clamp01(Easing::GetEasingFunction(config.EasingType, t));
        entity.DistanceTravelled += (config.StartSpeed + (config.MaxSpeed - config.StartSpeed) * eased) * deltaTime;
        if (entity.DistanceTravelled <= entity.TotalLength) continue;
        // Both ends are tested because the head of a long arrow can be off screen while its tail
        // is still visible.
        const bool gone =
            !entity.View || (!inside(entity.View->GetHeadPosition()) && !inside(entity.View->GetEndPosition()));
        if (!gone) continue;
        context.UnlockedAnimatingArrows.RemoveAt(k);
        // The entity stays unlocked, so EntityNeedsView does not ask for a new view.
        Cleanup(entity, true);
    }
}

}  // namespace

bool LevelInitialized(const FatArrowsContext& context) {
    return context.LevelDataInitialized && context.ViewsInitialized;
}

// The index wraps around the list: with 4 entries, index 6 picks entry 2. An empty list falls
// through to the default colour, which also keeps the modulo from dividing by zero.
Color GetBgColor(int colorListIndex, ArrowColorMode colorMode, const FatArrowsConfig& config) {
    if (colorMode == ArrowColorMode::FromColorList && !config.ColorList.IsEmpty()) {
        return config.ColorList[colorListIndex % config.ColorList.Count()].BgColor;
    }
    return config.DefaultBgColor;
}

// Picks the arrow meant by a tap, favouring one that can move. It gathers tappable cells around
// the point, visits them from nearest to farthest, and returns the first arrow whose path is free.
// Only if none is free does the nearest blocked arrow count as the one tapped; -1 means nothing
// was within reach.
int FindTappedArrow(FatArrowsContext& context, Vector2 point) {
    const float size = context.MetaCameraView ? context.MetaCameraView->CameraSize() : context.MaxCamScale;
    const float radius = context.FatArrowsConfig->CursorSize * size * (1125.0f / 2436.0f);
    // Dividing by the cell size moves the search into grid units. If cells are not square the
    // round cursor becomes an ellipse, hence two radii.
    const float rx = radius / FatArrowsUtils::CellPositionSize.x;
    const float ry = radius / FatArrowsUtils::CellPositionSize.y;
    const Vector2 c{point.x / FatArrowsUtils::CellPositionSize.x, point.y / FatArrowsUtils::CellPositionSize.y};

    std::vector<Vector2Int>& candidates = context.PositionsSearchBuffer;
    candidates.clear();
    // The box is one cell wider than the radius on each side, and the ellipse test below trims it.
    // For c.y = 4.3 and ry = 1.2 it spans rows 2 to 6, of which only 4 and 5 can pass that test.
    for (int y = static_cast<int>(std::floor(c.y - ry - 1)); y <= static_cast<int>(std::floor(c.y + ry + 1)); ++y) {
        for (int x = static_cast<int>(std::floor(c.x - rx - 1)); x <= static_cast<int>(std::floor(c.x + rx + 1)); ++x) {
            if (!context.IsOnGrid({x, y})) continue;
            const int arrow = context.ArrowIndicesOnGrid[context.CellIndex({x, y})];
            if (arrow >= 0 && IsTappable(context.Entities[arrow])) candidates.push_back({x, y});
        }
    }
    const auto distance = [c](Vector2Int cell) {
        const Vector2 d = Vector2(static_cast<float>(cell.x), static_cast<float>(cell.y)) - c;
        return d.x * d.x + d.y * d.y;
    };
    std::ranges::sort(candidates, {}, distance);

    int nearestBlocked = -1;
    for (const Vector2Int cell : candidates) {
        const float ex = (static_cast<float>(cell.x) - c.x) / rx;
        const float ey = (static_cast<float>(cell.y) - c.y) / ry;
        if (ex * ex + ey * ey > 1) continue;
        const int arrow = context.ArrowIndicesOnGrid[context.CellIndex(cell)];
        const FatArrowEntity& entity = context.Entities[arrow];
        if (CheckIfBlocked(Ahead(entity), entity.Direction, context).CanUnlock) return arrow;
        if (nearestBlocked < 0) nearestBlocked = arrow;
    }
    return nearestBlocked;
}

// Turns one tap into a queued unlock or fail. The arrow's flags are left alone here;
// ProcessPendingUnlocks and ProcessPendingFails change them.
void ResolveTap(FatArrowsContext& context, Vector2 point) {
    const int arrow = FindTappedArrow(context, point);
    if (context.NeedToClickTutorialArrow) {
        // The check for arrow >= 0 keeps a missed tap from matching a TutorialArrowIndex of -1.
        const bool allowed = context.AllowAnyTutorialArrowClick || (arrow >= 0 && arrow == context.TutorialArrowIndex);
        if (!allowed) return;
        context.TutorialArrowClicked = true;
    }
    if (arrow < 0) return;
    FatArrowEntity& entity = context.Entities[arrow];
    if (!IsTappable(entity)) return;

    // FindTappedArrow returns only an index, so the path is walked again to learn which cell
    // blocks it.
    const BlockCheckResult result = CheckIfBlocked(Ahead(entity), entity.Direction, context);
    ++context.LevelProgress->ArrowTaps;
    if (result.CanUnlock) {
        context.ArrowsPendingUnlock.Add(arrow);
        if (context.Audio) context.Audio->PlayFieldComboSound(true, true, true);
        return;
    }
    context.PressedWrongArrowThisFrame = true;
    context.ArrowsPendingFail.Add(arrow);
    entity.HitObstaclePosition = result.BlockedPos;
    const Vector2 gap = Vector2(result.BlockedPos - entity.HeadPosition);
    // One less than the gap stops the head in the cell before the obstacle. A head at (2,3)
    // blocked at (2,7) travels 4 - 1 = 3 cells.
    entity.TargetFailDistance = std::sqrt(gap.x * gap.x + gap.y * gap.y) - 1;
    if (context.Audio) context.Audio->PlayFieldComboSound(false, true, true);
    ShakeCamera(context);
}

// Clicks are handled before the queues are drained, so a tap takes effect in the same frame. Views
// are created before the queues too, because the colour helpers skip entities without a view.
void UpdateGame(FatArrowsContext& context) {
    if (!LevelInitialized(context)) return;
    const float deltaTime = Time::DeltaTime();
    if (context.CanProcessInput) {
        FatArrowsCameraUtils::ProcessInput(context, deltaTime);
        for (int k = 0; k < context.ClickCount; ++k) ResolveTap(context, context.Clicks[k]);
        context.ClickCount = 0;
        if (context.TouchCount == 0) FatArrowsCameraUtils::ResetTouch(context);
    }
    RecolorAll(context);
    CreateMissingViews(context);
    const bool failed = ProcessPendingFails(context);
    const bool unlocked = ProcessPendingUnlocks(context);
    // One save covers both queues, and frames that changed nothing do not save.
    if ((failed || unlocked) && context.PlayerDataController) context.PlayerDataController->Save();
    CheckLevelEnd(context);
    AnimateFails(context, deltaTime);
    AnimateFlights(context, deltaTime);
}

bool EntityHasView(const FatArrowEntity& entity) {
    return static_cast<bool>(entity.View);
}

// Unlocked arrows are left out because their view is recycled after the flight and must not come
// back.
bool EntityNeedsView(const FatArrowEntity& entity) {
    return !entity.ArrowUnlocked && entity.Initialized && !entity.View;
}

void InitEntityView(FatArrowsContext& context, FatArrowEntity& entity) {
    ObjectPool::CreatePool(context.FullViewTemplate);
    const Handle<Node> node = ObjectPool::Spawn(context.FullViewTemplate);
    entity.View = node ? node->Get<FatArrowFullView>() : nullptr;
    if (!entity.View) return;
    entity.View->FatArrowsConfig = context.FatArrowsConfig;
    entity.View->UseDefaultSprite = FatArrowsUtils::ShouldUseDefaultTileSprite(context);
    entity.View->UseMonochromeSprite = context.MonochromeArrows;
}

// Both indices are inclusive, so 0 and 3 give four cells. Besides building the segments, this sets
// entity.Direction from the last one, and the path checks rely on that value.
void InitSegmentViews(FatArrowsContext& context, FatArrowEntity& entity, int firstIndex, int lastIndex, bool usePool) {
    if (!entity.View) return;
    const std::span<const vec2int> cells = context.Cells(entity.ArrowIndex);
    entity.View->SetupSegments(cells.subspan(firstIndex, lastIndex - firstIndex + 1), context.Height(), usePool);
    const auto& segments = entity.View->Segments();
    if (segments.IsEmpty()) return;
    const Vector2Int step = segments.Last()->Direction;
    entity.Direction = step.y > 0   ? ArrowDirection::Up
                       : step.y < 0 ? ArrowDirection::Down
                       : step.x > 0 ? ArrowDirection::Right
                                    : ArrowDirection::Left;
}

void InitViewAfterSetup(FatArrowsContext& context, FatArrowEntity& entity) {
    if (!entity.View) return;
    entity.View->FatArrowsConfig = context.FatArrowsConfig;
    entity.View->RefreshSprites();
    entity.View->SetDistanceTravelled(0, false);
    SetColorBasedOnState(context, entity);
    // Restores the error look on a rebuilt view, since FailedAlready outlives the view it was
    // first shown on.
    if (entity.FailedAlready) AnimateWrongMoveColor(context, entity);
}

void AddDotView(FatArrowsContext& context, int cellIndex, Vector2Int position) {
    ObjectPool::CreatePool(context.DotViewTemplate);
    const Handle<Node> node = ObjectPool::Spawn(context.DotViewTemplate);
    const Handle<FatArrowDotView> dot = node ? node->Get<FatArrowDotView>() : nullptr;
    if (!dot) return;
    dot->SetPosition(FatArrowsUtils::GetRealPosition(position));
    dot->SetColor(context.Colors.at(cellIndex));
    // Count is read before the add, so it is the slot the new dot will take: with 12 dots present,
    // the cell records 12.
    context.DotViewIndices.at(cellIndex) = context.DotViews.Count();
    context.DotViews.Add(dot);
}

// The two lists run in parallel, one entry per cell of the arrow. A cell without a dot gets a null
// entry to keep them aligned, which is why SetDotViewVisible tests each dot.
void AddDotViewsToView(FatArrowsContext& context, FatArrowEntity& entity) {
    if (!entity.View) return;
    List<Handle<FatArrowDotView>> dots;
    List<Vector2Int> positions;
    for (const vec2int cell : context.Cells(entity.ArrowIndex)) {
        const int index = context.DotViewIndices[context.CellIndex({cell.x, cell.y})];
        dots.Add(index >= 0 ? context.DotViews[index] : nullptr);
        positions.Add({cell.x, cell.y});
    }
    entity.View->SetDotViews(std::move(dots), std::move(positions));
}

void SetDotViewVisible(const FatArrowEntity& entity, bool visible) {
    if (!entity.View) return;
    for (const auto& dot : entity.View->DotViews()) {
        if (dot) dot->Renderer->SetEnabled(visible);
    }
}

void SetArrowViewState(FatArrowEntity& entity, float value, bool processDotAnimation) {
    if (entity.View) entity.View->SetDistanceTravelled(value, processDotAnimation);
}

// Gives the view back to the pool or destroys it, then clears the handle so that a second call
// returns at once and EntityNeedsView sees the view as missing.
void Cleanup(FatArrowEntity& entity, bool usePool) {
    if (!entity.View) return;
    entity.View->Cleanup(usePool);
    if (usePool) {
        ObjectPool::Recycle(entity.View);
    } else {
        entity.View->Self().Destroy();
    }
    entity.View = nullptr;
}

Color GetColorBasedOnState(const FatArrowsContext& context, const FatArrowEntity& entity) {
    switch (entity.TargetColorState) {
        case FatArrowColorState::Default: return entity.Color;
        case FatArrowColorState::Success: return context.FatArrowsConfig->CorrectColor;
        case FatArrowColorState::Fail: return context.FatArrowsConfig->ErrorColor;
        default: return Color::Clear();
    }
}

void SetColorBasedOnState(const FatArrowsContext& context, FatArrowEntity& entity) {
    if (!entity.View) return;
    entity.View->SetFailedMark(entity.TargetColorState == FatArrowColorState::Fail);
    entity.View->SetColor(GetColorBasedOnState(context, entity));
}

// Also stores the Fail state, so a later repaint through SetColorBasedOnState keeps the error
// colour.
void AnimateWrongMoveColor(const FatArrowsContext& context, FatArrowEntity& entity) {
    if (!entity.View) return;
    entity.TargetColorState = FatArrowColorState::Fail;
    entity.View->SetFailedMark(true);
    entity.View->AnimateOneColor(context.FatArrowsConfig->ErrorColor);
}

// The stored state becomes Default rather than Success, so a later SetColorBasedOnState paints
// entity.Color and not CorrectColor.
void AnimateCorrectMoveColor(const FatArrowsContext& context, FatArrowEntity& entity) {
    if (!entity.View) return;
    entity.TargetColorState = FatArrowColorState::Default;
    entity.View->SetFailedMark(false);
    entity.View->AnimateOneColor(context.FatArrowsConfig->CorrectColor,
                                 context.FatArrowsConfig->CorrectColorAnimDuration);
}

// The second colour matches the stored Default state, so a later repaint agrees with where the
// animation ends.
void AnimateWrongArrowHitThisArrowColor(const FatArrowsContext& context, FatArrowEntity& entity) {
    if (!entity.View) return;
    entity.TargetColorState = FatArrowColorState::Default;
    entity.View->SetFailedMark(false);
    entity.View->AnimateTwoColors(context.FatArrowsConfig->ErrorColor, entity.Color);
}

// Reverses the colour order of the plain hit reaction, because this arrow has to finish marked as
// failed.
void AnimateWrongArrowHitThisArrowColorAndThenFail(const FatArrowsContext& context, FatArrowEntity& entity) {
    if (!entity.View) return;
    entity.TargetColorState = FatArrowColorState::Fail;
    entity.View->SetFailedMark(true);
    entity.View->AnimateTwoColors(entity.Color, context.FatArrowsConfig->ErrorColor);
}

// Holds IsInputAvailable at false until the shake completes. Without a camera it returns before
// touching the flag, since no completion callback would follow to set it back.
void ShakeCamera(FatArrowsContext& context) {
    if (!context.MetaCameraView) return;
    context.IsInputAvailable = false;
    const Handle<Node> camera = context.MetaCameraView->PictureCameraTransform();
    // Owned by the context, so that a shake that outlives its level touches nothing.
    FatArrowsContext* owner = &context;
    TweenExtensions::Shake(camera).OnComplete(owner, [owner] { owner->IsInputAvailable = true; });
}

}  // namespace FatArrowsCode

}  // namespace Code
