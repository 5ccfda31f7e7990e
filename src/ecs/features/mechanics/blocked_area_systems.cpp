/*
 * Covers the locked areas of a board with clouds and opens them as cells elsewhere are unlocked.
 * At the start each area still locked gets a view, kept on the level in a list indexed by area
 * number, and a check is requested. The processing system answers a request by counting unlocked
 * cells and opens at most one area per pass. An area's opening is recorded in the level progress
 * first; the mark on its cells goes separately, in UnlockArea.
 */
#include "ecs/features/mechanics/blocked_area_systems.h"

#include "content/configs/blocked_areas_config.h"
#include "content/configs/configs_provider.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/game_variables.h"
#include "events/book/book_event.h"
#include "levels/data/level_data.h"
#include "playerdata/model/level_progress.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "ui/widgets/camera_extensions.h"
#include "views/level/board/item_factory.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/mechanics/blocked_area_zone_view.h"

namespace Code {
namespace {

using Cell = LevelImageMatcher;

// CountAreas and ThresholdOf read the level data without testing for it, so the systems ask this
// first.
bool HasAreas(const LevelContext& level) {
    return level.isBlockedAreas() && level.hasLevelData() && level.hasBookEvent() &&
           level.BookEvent()->Data->EventMechanic == EventMechanic::LockedAreas;
}

int CountAreas(const LevelContext& level) {
    return level.LevelData()->BlockedAreaSizes.Count();
}

int ThresholdOf(const LevelContext& level, int area) {
    return level.LevelData()->BlockedAreaUnlockCounts.GetOr(area);
}

bool IsUnlocked(const LevelContext& level, int area) {
    return level.LevelProgress()->BlockedAreas.GetOr(area).IsUnlocked;
}

// An area keeps its number to itself until the one before it is open.
bool ShowsCounter(const LevelContext& level, int area) {
    return area == 0 || IsUnlocked(level, area - 1);
}

// An unlocked arrow under a cloud stays out of the count until UnlockArea takes its mark off, so
// opening an area can itself raise the number.
int CountRightTaps(LevelImageContext& cells) {
    return cells.GetGroup(Cell::AllOf(Cell::UnlockedArrow, Cell::GridPosition).NoneOf(Cell::BlockedByArea)).Count();
}

// The result is a list of its own, which lets UnlockArea remove BlockedByArea while walking it,
// although each removal shrinks the group.
List<Handle<LevelImageEntity>> CellsOf(LevelImageContext& cells, int area) {
    return cells.GetGroup(Cell::BlockedByArea).GetEntities().Where([area](const auto& cell) {
        return cell->blockedByArea().AreaIndex == area;
    });
}

}  // namespace

REGISTER_SERVICE(CreateBlockedAreaViewsSystem);
REGISTER_SERVICE(ProcessBlockedAreaUnlockSystem);

void CreateBlockedAreaViewsSystem::Initialize() {
    LevelContext& level = _board.Level;
    if (!HasAreas(level)) return;
    List<Handle<BlockedAreaZoneView>> views;
    // An open area adds a null, so that a view's place in the list remains its area number. With
    // three areas and the first open, the list is null, view 1, view 2.
    for (int area = 0; area < CountAreas(level); ++area)
        views.Add(IsUnlocked(level, area) ? nullptr : CreateView(area));
    level.ReplaceBlockedAreaZoneViews(views);
    // The level may have been left while an area was waiting for its turn to open.
    level.ReplaceCheckBlockedAreas(true);
}

Handle<BlockedAreaZoneView> CreateBlockedAreaViewsSystem::CreateView(int area) const {
    const BlockedAreasConfig& config = *_board.Configs.BlockedAreasConfig;
    const auto tiles = CellsOf(_board.Cells, area).Select([](const auto& cell) { return cell->GridPosition(); });
    const int threshold = ThresholdOf(_board.Level, area);
    const bool isVisible = ShowsCounter(_board.Level, area);

    const auto view = _factory.GetBlockedAreaZoneView();
    view->Setup(tiles, threshold, config.BlockedAreaCloudSprite, config.BlockedAreaBorders,
                config.BlockedAreaCounterBgSprite, isVisible);
    // In a level that is taken up again the count may already be above zero, so the counter is set
    // at once.
    view->UpdateCounter(CountRightTaps(_board.Cells), threshold, isVisible);
    return view;
}

void CreateBlockedAreaViewsSystem::TearDown() {
    if (!_board.Level.hasBlockedAreaZoneViews()) return;
    // Places are null for areas that were open at the start and for those whose view was disposed
    // after its animation.
    for (const auto& view : _board.Level.blockedAreaZoneViews().Views) {
        if (view) view->Dispose();
    }
}

void ProcessBlockedAreaUnlockSystem::Execute() {
    const InputContext& input = _board.Input;
    LevelContext& level = _board.Level;
    if (!level.hasCheckBlockedAreas() || !level.CheckBlockedAreas() || !HasAreas(level)) return;
    // These returns leave the request standing, so a check that comes during an animation or a
    // magnet is made on a later pass.
    if (input.isAnimatingBlockZones() || input.isProcessMagnetBooster() || input.isAnimatingMagnet()) return;
    if (!_board.IsInGameplay()) return;

    const int rightTaps = CountRightTaps(_board.Cells);
    std::optional<int> due;
    for (int area = 0; area < CountAreas(level); ++area) {
        if (IsUnlocked(level, area)) continue;
        level.LevelProgress()->BlockedAreas[area].RightTapsCount = rightTaps;
        // All thresholds are measured against one running total, not against taps since the last
        // opening. With thresholds 10 and 20 and 25 taps, both are met: area 0 is due now, and
        // area 1 waits for a later pass.
        if (!due && rightTaps >= ThresholdOf(level, area)) due = area;
    }
    UpdateBlockedAreaCounters();
    // The request is kept when an area opens, as the next one may be due too. With none due it is
    // dropped until it is raised again.
    level.ReplaceCheckBlockedAreas(due.has_value());
    if (due) Open(*due);
}

void ProcessBlockedAreaUnlockSystem::UpdateBlockedAreaCounters() {
    const LevelContext& level = _board.Level;
    if (!HasAreas(level)) return;
    for (int area = 0; area < CountAreas(level); ++area) {
        if (const auto view = ViewOf(area); view && !IsUnlocked(level, area)) {
            view->UpdateCounter(CountRightTaps(_board.Cells), ThresholdOf(level, area), ShowsCounter(level, area));
        }
    }
}

Promise<> ProcessBlockedAreaUnlockSystem::Open(int area) {
    // Recorded before the first wait, so that passes and counters treat the area as open while its
    // cloud is still lifting.
    _board.Level.LevelProgress()->BlockedAreas[area].IsUnlocked = true;
    const auto view = ViewOf(area);
    if (!view) co_return UnlockArea(area);

    // Holds Execute back until the flag is cleared at the end, which keeps openings from
    // overlapping. The path without a view never raises it.
    _board.Input.isAnimatingBlockZones(true);
    if (_board.Configs.BlockedAreasConfig->MoveCameraOnUnlock) co_await MoveCameraToZone(*view);
    _board.Audio.PlayBlockedAreaUnlockSound();
    const auto rumble = [] { HapticsController::PlayHaptic(HapticType::Medium); };
    co_await view->PlayUnlockAnimation(_board.Configs.BlockedAreasConfig->MaxAnimationDuration, rumble);

    UnlockArea(area);
    view->Dispose();
    _board.Level.blockedAreaZoneViews().Views[area] = nullptr;
    if (const auto next = ViewOf(area + 1)) next->ShowCounterAnimated();
    // The cells just freed may have added to the count, so the numbers on the remaining clouds are
    // brought up to date.
    UpdateBlockedAreaCounters();
    _board.Input.isAnimatingBlockZones(false);
}

void ProcessBlockedAreaUnlockSystem::LiftAllClouds() {
    LevelContext& level = _board.Level;
    if (!HasAreas(level)) return;
    bool anyLifts = false;
    for (int area = 0; area < CountAreas(level); ++area) {
        if (IsUnlocked(level, area)) continue;
        level.LevelProgress()->BlockedAreas[area].IsUnlocked = true;
        // Cells are freed at once here, whereas Open frees them after the animation. LiftCloud is
        // not awaited, so the clouds lift together and share the one sound below.
        UnlockArea(area);
        if (ViewOf(area)) {
            LiftCloud(area);
            anyLifts = true;
        }
    }
    if (anyLifts) _board.Audio.PlayBlockedAreaUnlockSound();
}

Promise<> ProcessBlockedAreaUnlockSystem::LiftCloud(int area) {
    const auto view = ViewOf(area);
    co_await view->PlayUnlockAnimation(_board.Configs.BlockedAreasConfig->MaxAnimationDuration, {});
    view->Dispose();
    _board.Level.blockedAreaZoneViews().Views[area] = nullptr;
}

Promise<> ProcessBlockedAreaUnlockSystem::MoveCameraToZone(const BlockedAreaZoneView& view) {
    constexpr float Seconds = 0.8f;
    MetaCameraView& camera = _board.CameraView();
    // An area 4 wide and 8 high asks for a size of 8 * 0.75 + 3 = 9.
    const float size = std::max(view.GetSize().x, view.GetSize().y) * 0.75f + 3;
    // Onto the area, and there at rest as any other view of the board: its ends and sides between two lines of tiles.
    const CameraPlacement now{camera.PictureCameraTransform().Position(), camera.CameraSize()};
    const CameraPlacement target = CameraExtensions::AreaView(_variables, view.GetBounds(), size, now);
    // Open waits for the whole sequence: a pause of 0.3 and a move of 0.8, so 1.1 seconds. A
    // change of size joins the move with the same length and ease.
    const Tween move = Tweens::Sequence(this).AppendInterval(0.3f).Append(
        Tweens::Move(camera.PictureCameraTransform(), target.Position, Seconds).SetEase(Ease::InOutQuad));
    if (target.Size != now.Size) move.Join(camera.TweenCameraSize(target.Size, Seconds).SetEase(Ease::InOutQuad));
    EcsExtensions::AddTweenToManualUpdate(_board.Tweeners, move);
    return move;
}

void ProcessBlockedAreaUnlockSystem::UnlockArea(int area) {
    for (const auto cell : CellsOf(_board.Cells, area)) {
        cell->RemoveBlockedByArea();
        cell->isNeedRefreshView(true);
    }
}

// Null before the list is made, for a number past its end and for an area whose view is gone. Open
// relies on this when it asks for the area after the last.
Handle<BlockedAreaZoneView> ProcessBlockedAreaUnlockSystem::ViewOf(int area) const {
    return _board.Level.hasBlockedAreaZoneViews() ? _board.Level.blockedAreaZoneViews().Views.GetOr(area) : nullptr;
}

}  // namespace Code
