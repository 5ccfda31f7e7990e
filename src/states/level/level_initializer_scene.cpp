#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/merge_field_config.h"
#include "content/configs/tutorials_to_disable_config.h"
#include "ecs/features/view/timer_mode_systems.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_paths.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/level_state.h"
#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "events/events_observer.h"
#include "events/scheduled_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/random_extensions.h"
#include "levels/data/level_data.h"
#include "levels/level_type.h"
#include "levels/rectangle_extensions.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "states/level/level_initializer.h"
#include "states/level/tip_area.h"
#include "ui/widgets/camera_extensions.h"
#include "ui/widgets/ui_utils.h"
#include "views/events/keys/common_keys_view_controller.h"
#include "views/events/keys/restore_keys_button_controller.h"
#include "views/events/travel/event_energy_view_controller.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/hud/game_timer_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/hud/hud_metrics.h"
#include "views/level/hud/story_progress_bar.h"
#include "views/level/win/end_animation_view.h"

namespace Code {
namespace {

// The camera size that shows a whole picture, for each cell of its longer side.
constexpr float OverviewSizePerCell = 1.2f * 1.2f;
// The most of a frame that counts towards the rest on the whole picture.
constexpr float LongestCountedFrame = 1.0f / 30;

/// A level's own start zoom frames its board on the reference phone. A camera size fixes the height of the view, so a
/// narrower window would show fewer columns and cut the board's edges: it keeps the reference's width instead.
float OwnZoomOnThisScreen(float startZoom) {
    const Vector2 screen = Screen::Size();
    return startZoom * std::max(1.0f, UiUtils::IphoneAspect * screen.y / screen.x);
}

void ShowHearts(HeartsBarView& bar, const LevelContext& level) {
    bar.SetState(level.GameplayType() != LevelGameplayType::TimerMode);
    bar.Dispose();
    if (!level.isInfiniteHearts()) bar.SpawnHearts(level.HeartsRemaining(), level.HeartsMax());
    bar.SetIsInfinite(level.isInfiniteHearts(), level.isInfiniteHearts());
}

}  // namespace

void LevelInitializer::SpawnBackdrop(const LevelData& data) {
    const MergeFieldConfig& config = *_configs.FieldConfig;
    const auto wave = ObjectPool::CreatePoolAndSpawn(config.EndAnimView, nullptr, Vector2(0, 0));
    wave->SetActive(false);
    _level.ReplaceEndAnimationView(wave);

    const auto picture = ObjectPool::CreatePoolAndSpawn(config.LevelBgImage, nullptr, Vector2(0, 0));
    picture->Reset();
    if (data.CustomSpritePosition) {
        picture->SetSpriteCustom(data.MainSprite, data.CustomSpriteOffset, data.CustomSpriteScale);
    } else {
        picture->SetSprite(data.Width, data.Height, data.MainSprite, data.AlphaOffsets);
    }
    picture->ToggleSpriteMask(data.IsCollectionsLevel);
    if (data.IsCollectionsLevel && data.MainSprite) picture->SetCollectionsMaskScale(data.MainSprite.Bounds().Size);
    picture->SetAlpha(0);
    _level.ReplaceLevelBgImage(picture);
}

void LevelInitializer::SetUpBars() {
    if (const auto timer = _scene.TryGetObject<GameTimerView>()) {
        UpdateLevelTimerSystem::ShowTime(*timer, _level.LevelProgress()->TimeRemaining, _input, _configs);
    }
    const auto bars = _scene.TryGetObject<GameplayBarsView>();
    if (!bars) return;

    _keysView.Dispose();
    _restoreKeysButton.Dispose();
    _eventEnergyView.Dispose();
    if (EcsExtensions::IsCommonKeysEvent(_level)) {
        bars->HeartsBarView->SetState(false);
        _keysView.SetKeys(_level.HeartsRemaining(), _level.HeartsMax());
        _restoreKeysButton.Init();
    } else if (EcsExtensions::IsEventEnergy(_level)) {
        bars->HeartsBarView->SetState(false);
        _eventEnergyView.SetEnergy(_level.HeartsRemaining(), _level.HeartsMax(), _level.TravelEvent());
    } else {
        ShowHearts(*bars->HeartsBarView, _level);
    }
    bars->StoryProgressBar->SetState(_level.hasStory());
    const float topGround = _level.hasStory() ? HudMetrics::StoryGround : HudMetrics::TopGround;
    bars->SetTopGround(_scene.TryGetObject<GameplayGradientsView>(), topGround);
    if (_level.hasStory()) bars->StoryProgressBar->SetIndex(_level.story().Index);
    // The running offers' icons stand above the board from the first frame, so that the camera frames it once, with
    // the bars as they stay.
    for (const Ref<ScheduledEvent>& event : _events.Running<ScheduledEvent>()) event->OnLevelBarsBuilt();
}

namespace {

/// The cells that each basket stands on, as rectangles of the board.
List<Rect> BasketAreas(const LevelData& data) {
    List<Rect> areas;
    const int footprint = data.EasterBasketSize.x * data.EasterBasketSize.y;
    if (footprint <= 0 || data.Width <= 0) return areas;
    for (int first = 0; first + footprint <= data.EasterBasketIndices.Count(); first += footprint) {
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (int i = first; i < first + footprint; ++i) {
            const int index = data.EasterBasketIndices[i];
            const Vector2 cell(static_cast<float>(index % data.Width), static_cast<float>(index / data.Width));
            low = glm::min(low, cell);
            high = glm::max(high, cell);
        }
        areas.Add(Rect::Between(low - 0.5f, high + 0.5f));
    }
    return areas;
}

}  // namespace

void LevelInitializer::SetUpCamera(const LevelData& data) {
    CameraRules::UpdateSafeAreas(_variables, _scene);
    _variables.FramedSafeAreaTop = _variables.SafeAreaTop;
    _variables.FramedSafeAreaBottom = _variables.BarsSafeAreaBottom;
    _variables.FramedAspect = Screen::Size().x / Screen::Size().y;
    _variables.FrameGlide.reset();
    _variables.FrameGlideSize.reset();
    _variables.FramingBeforeBars.reset();
    // The whole board shows first, between the bars and the window's sides on a window of any shape.
    const CameraPlacement whole = CameraRules::WholeBoard(_variables);
    const float ownSize = data.CustomStartZoom ? OwnZoomOnThisScreen(data.StartZoom)
                                               : std::max(data.Width, data.Height) * OverviewSizePerCell;
    const float size = std::max(ownSize, whole.Size);
    const Vector2 shiftForBars{0, size * (_variables.SafeAreaTop - _variables.SafeAreaBottom)};
    // On the middle of the picture's tiles, which the grid's empty cells may leave off its middle.
    const Vector2 middle = CameraRules::Board(_variables).Center();
    _cameraOverview = {middle + shiftForBars, size};

    const LevelProgress& progress = *_level.LevelProgress();
    _cameraStart = _cameraOverview;
    const bool resumed = data.MainSprite && progress.CameraSize > 0;
    if (resumed) {
        _cameraStart = {{progress.CameraX, progress.CameraY}, progress.CameraSize};
    }
    MetaCameraView& camera = *_scene.TryGetObject<MetaCameraView>();
    // No board is left for play with tiles smaller than a finger takes, on any kind of level or window, from the first
    // level on: one that does not show whole so is cut, and the player drags or pinches to reach the rest.
    const float farthest = _variables.TouchableSize;
    // Every board starts whole where it fits so at a size whose tiles can be touched, at its own zoom where that shows
    // more room around it; a bigger one starts with its tiles' faces as tall as a touch target.
    if (!resumed && data.MainSprite) {
        _cameraStart.Size = whole.Size <= farthest ? std::max(whole.Size, data.CustomStartZoom ? ownSize : 0)
                                                   : farthest * MetaCameraView::TileFace;
    }
    if (resumed) {
        // Where it was left, unless that view cannot rest on this window, as one left on a window of another shape
        // may not, or was left drawn out past the touch size.
        CameraRules::UpdateImageRect(_variables, *_configs.FieldConfig);
        const CameraPlacement framed = CameraRules::Resumed(
            _variables, PictureCells(), {_cameraStart.Position, _cameraStart.Size}, camera.PictureMinScale, farthest);
        _cameraStart = {framed.Position, framed.Size};
    } else {
        _cameraStart.Size = std::min(_cameraStart.Size, farthest);
    }
    // Play drawn in closer than the whole board's view shows only a part of it.
    constexpr float Slack = 1e-3f;
    if (!resumed) {
        // On the board's middle, in the middle of what the bars leave clear at that size.
        const CameraPlacement start{
            middle + Vector2(0, _cameraStart.Size * (_variables.SafeAreaTop - _variables.SafeAreaBottom)),
            _cameraStart.Size};
        CameraPlacement opening = start;
        if (start.Size < whole.Size - Slack) {
            const List<Vector2Int> cells = PictureCells();
            opening = CameraRules::Opening(_variables, cells, EcsExtensions::FreeArrowCells(_level, _cells),
                                           CameraExtensions::StartAcross(_variables, start, cells), farthest);
            // The baskets beside the picture show whole, or wait out of sight, rather than stand cut at a side.
            if (_level.isEasterEggs())
                opening = CameraRules::KeepPartsWholeAcross(_variables, opening, BasketAreas(data));
        } else {
            // On the tiles as a drag keeps the view, so that a ragged picture does not open on the empty cells beside
            // its outline, and the first drag takes the view on from where it stands.
            const float aspect = Screen::Size().x / Screen::Size().y;
            const float clear = 1 - _variables.SafeAreaTop - _variables.SafeAreaBottom;
            const Vector2 shown =
                start.Position - Vector2(0, start.Size * (_variables.SafeAreaTop - _variables.SafeAreaBottom));
            opening.Position += CameraRules::KeepBoardInView(
                _variables, RectangleExtensions::RectCenterHalfDim(shown, start.Size * Vector2(aspect, clear)), true);
        }
        _cameraStart = {opening.Position, opening.Size};
    }
    // Cut where tiles lie past the window's sides or under the bars as play opens: a board drawn in a little from its
    // whole view, that still shows every tile, has nothing more for a drag or a pinch to bring out.
    _variables.StartsCut = !CameraRules::ShowsWholeBoard(_variables, {_cameraStart.Position, _cameraStart.Size});
    _variables.ZoomLessonDue = _variables.StartsCut && !ZoomTaught();
    _glidesToStart = !_configs.GameConfig->DontMoveCameraOnStartLevels.Contains(_level.LevelId()) ||
                     _playerData.Model().CompletedLevels.Contains(_level.LevelId());
    // A level taken up again starts where the player left it, which is drawn out to the whole picture only where the
    // whole board fits at the touch size.
    _variables.StartSize = _cameraStart.Size;
    _variables.FramedPosition = _cameraStart.Position;
    _variables.FramedSize = _cameraStart.Size;

    if (_storyAnimation) return;
    camera.PictureCameraTransform().SetPosition(_cameraOverview.Position);
    camera.SetCameraSize(_cameraOverview.Size);
}

bool LevelInitializer::ZoomTaught() const {
    constexpr std::string_view ZoomLesson = "tutorial_zoom";
    return _playerData.TutorialCompleted(std::string(ZoomLesson)) ||
           _configs.DisabledTutorialsConfig->TutorialIds.Contains(std::string(ZoomLesson));
}

List<Vector2Int> LevelInitializer::PictureCells() {
    using Cell = LevelImageMatcher;
    List<Vector2Int> cells;
    for (const auto& cell : _cells.GetGroup(Cell::AllOf(Cell::GridPosition)).GetEntities()) {
        cells.Add(cell->GridPosition());
    }
    return cells;
}

Promise<> LevelInitializer::SetCameraToStartValues(bool needPauseBefore) {
    const std::string& id = _level.LevelId();
    if (_configs.GameConfig->DontMoveCameraOnStartLevels.Contains(id) &&
        !_playerData.Model().CompletedLevels.Contains(id)) {
        _glidesToStart = false;
        co_return;
    }

    const MergeFieldConfig& config = *_configs.FieldConfig;
    const float duration = !_level.LevelData()->MainSprite ? 0 : config.MoveDuration;
    MetaCameraView& camera = *_scene.TryGetObject<MetaCameraView>();
    // It belongs to the level, so that it cannot go on to move the camera of the next one.
    const Owner owner = _level.levelIdEntity();
    const auto glideTo = [&](const CameraPose& pose) {
        return Tweens::Sequence(owner)
            .Append(Tweens::Move(camera.PictureCameraTransform(), pose.Position, duration).SetEase(config.EaseType))
            .Join(camera.TweenCameraSize(pose.Size, duration).SetEase(config.EaseType));
    };
    if (_storyAnimation) co_await Promise<>(glideTo(_cameraOverview));
    if (needPauseBefore) co_await RestOnTheWholePicture(owner, config.PauseDuration);
    co_await Promise<>(glideTo(_cameraStart));
    _glidesToStart = false;
}

// The whole picture rests from the first frame that shows it: not while the screen the level was entered from is
// still on show, nor for more than a steady frame's worth in a frame that the level's first drawing held up. Counted
// in the time that passed, a slow first frame of a level ate the rest, and the view set off before it had stood.
Promise<> LevelInitializer::RestOnTheWholePicture(Owner owner, float seconds) {
    co_await WaitUntil(owner, [] { return !Engine::Drawable::HoldsPicture(); });
    co_await WaitUntil(owner, [rested = 0.0f, seconds]() mutable {
        rested += std::min(Time::DeltaTime(), LongestCountedFrame);
        return rested >= seconds;
    });
}

// The draw is the board's own: a level closed and opened again on the same arrows points at the same one, where the
// game's shared chance had the hand go to another arrow than the one the note had shown before. It draws from the
// arrows a lesson may ask for, so that the camera opens, and the first lesson's hand points, at an arrow and never at a
// plain tile.
std::optional<Vector2> LevelInitializer::FocusFreeArrow() {
    using Cell = LevelImageMatcher;
    auto arrows =
        _cells
            .GetGroup(
                Cell::AllOf(Cell::ArrowDirection, Cell::GridPosition).NoneOf(Cell::UnlockedArrow, Cell::BlockedByArea))
            .GetEntities();
    arrows.SortBy([](const auto& cell) {
        const Vector2Int at = cell->GridPosition();
        return std::pair(at.y, at.x);
    });
    uint64_t seed = 0;
    for (const auto& cell : arrows) {
        const Vector2Int at = cell->GridPosition();
        seed = seed * 1000003 + static_cast<uint64_t>(at.y * 4099 + at.x);
    }
    const auto freeArrows =
        arrows.Where([&](const auto& cell) { return EcsExtensions::IsFreeArrow(*cell, _level, _cells); });
    RandomStream chance(seed);
    const auto arrow = RandomExtensions::GetRandom(freeArrows, chance);
    if (!arrow) return std::nullopt;

    ArrowGroup group;
    EcsExtensions::FillLinkedArrowsList(arrow->UniqueId(), group, _level, _cells);
    Vector2 sum{0, 0};
    for (const Vector2Int point : group.Positions) sum += point;
    _level.ReplaceFocusedArrow(arrow->UniqueId());
    return sum / static_cast<float>(group.Positions.Count());
}

Vector2 LevelInitializer::InitStartPoint(Vector2 cameraPosition) {
    const std::optional<Vector2> focus = FocusFreeArrow();
    if (!focus) return cameraPosition;
    CameraRules::UpdateImageRect(_variables, *_configs.FieldConfig);
    return CameraExtensions::GetCameraPos(_variables, _cameraStart.Size, *focus).Position;
}

}  // namespace Code

namespace Code {

void LevelInitializer::KeepTipsOffTheBoard() {
    TipRoom::KeepClear(*this, [this] { return TipAreaInPlay(); });
}

std::optional<TipArea> LevelInitializer::TipAreaInPlay() const {
    if (!_level.hasLevelId() || !_input.hasCameraView() || !_input.CameraView()) return std::nullopt;
    // The arrows still on the board, each cell a square of one around its point.
    using Cell = LevelImageMatcher;
    List<Vector2> points;
    for (const auto& cell : _cells.GetGroup(Cell::AllOf(Cell::GridPosition).NoneOf(Cell::UnlockedArrow))) {
        points.Add(cell->GridPosition());
    }
    if (points.IsEmpty()) return std::nullopt;
    Vector2 min = points[0];
    Vector2 max = points[0];
    for (const Vector2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const Camera& camera = _input.CameraView()->PictureCamera();
    std::optional<TipArea> area = TipAreas::BetweenBars(_scene, camera, min - Vector2(0.5f), max + Vector2(0.5f));
    if (!area) return area;
    for (const Vector2 point : points) {
        area->Arrows.Add(Rect::Between(camera.WorldToViewportPoint(point - Vector2(0.5f)),
                                       camera.WorldToViewportPoint(point + Vector2(0.5f))));
    }
    if (!_glidesToStart) return area;
    // Where they pass on the glide to where play begins, as well as where they come to rest: a view that moves and
    // draws in at once sweeps its arrows over places clear of them at both ends.
    constexpr int GlideSteps = 8;
    const Rect from = camera.VisibleRect();
    const Rect rest = Rect::Around(_cameraStart.Position, 2 * _cameraStart.Size * Vector2(camera.Aspect(), 1));
    for (int step = 1; step <= GlideSteps; ++step) {
        const float along = static_cast<float>(step) / GlideSteps;
        const Rect seen{glm::mix(from.Min, rest.Min, along), glm::mix(from.Size, rest.Size, along)};
        for (const Vector2 point : points) {
            area->ArrowsAhead.Add(Rect::Between((point - Vector2(0.5f) - seen.Min) / seen.Size,
                                                (point + Vector2(0.5f) - seen.Min) / seen.Size));
        }
    }
    return area;
}

}  // namespace Code
