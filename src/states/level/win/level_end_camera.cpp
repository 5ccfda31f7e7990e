#include "content/assets/asset_provider_utils.h"
#include "content/configs/configs_provider.h"
#include "content/configs/new_start_config.h"
#include "content/configs/win_screen_animation_config.h"
#include "content/data/story.h"
#include "ecs/level_context.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/data/level_data.h"
#include "levels/level_type.h"
#include "states/level/win/level_end_controller.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/level_video_bg_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/story_progress_bar.h"
#include "views/level/win/congratulations_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/story_animation_view.h"

namespace Code {
namespace {

// A scale amount widens the view; a y modifier lifts the picture by that part of the camera's size.
constexpr float CameraScaleIncrease = 1.25f;
constexpr float DefaultScaleAmount = 1.35f;
constexpr float DefaultYModifier = 0.37f;
constexpr float CalendarScaleAmount = 1.65f;
constexpr float CalendarYModifier = 0.34f;
constexpr float CollectionsScaleAmount = 1.65f;
constexpr float CollectionsYModifier = 0.41f;
constexpr float CollectionsPixelsPerUnit = 20;
constexpr float StoryStageMargin = 1.2f * 1.2f;
constexpr float MinCameraSize = 30;
constexpr float PictureWidthOffset = 5;
/// How long the outlines of a story's other pieces take to come in as the camera draws back to the whole story.
constexpr float StoryOutlinesFadeIn = 0.6f;
/// How long the won picture takes to step back between the widget columns where they come to crowd it.
constexpr float PictureStepBack = 0.4f;

float LongerSide(Vector2 size) {
    return std::max(size.x, size.y);
}

Vector2 MiddleOf(const LevelData& level) {
    return Vector2(level.Width - 1, level.Height - 1) / 2.0f;
}

/// The box around the cells that have arrows.
Rect GetLevelRect(const LevelData& level) {
    Vector2 min(level.Width, level.Height);
    Vector2 max(0, 0);
    for (const int index : level.CellIndices) {
        const Vector2 cell(index % level.Width, index / level.Width);
        min = {std::min(min.x, cell.x), std::min(min.y, cell.y)};
        max = {std::max(max.x, cell.x), std::max(max.y, cell.y)};
    }
    return Rect::Between(min - 0.5f, max + 0.5f);
}

}  // namespace

MetaCameraView& LevelEndController::CameraView() const {
    return *_scene.TryGetObject<MetaCameraView>();
}

Tween LevelEndController::MoveCamera(Vector2 position, float size, float duration) {
    return Tweens::Sequence(_presentation)
        .Append(CameraView().TweenCameraSize(size, duration))
        .Join(Tweens::Move(CameraView().PictureCameraTransform(), position, duration));
}

// The picture in the middle of the screen is drawn no wider than the room that the widget columns leave beside it.
float LevelEndController::ClearOfColumns(float size) {
    return WinView().CameraSizeClearOfColumns(size, DrawnPicture().Width());
}

void LevelEndController::KeepColumnsOffPicture() {
    // A story's finale stands in its frame on the win screen, over the world's picture, which is gone by now.
    if (_level.LevelType() == LevelType::Story) {
        StoryAnimationView& story = *WinView().StoryAnimationView;
        const float share = WinView().KeepColumnsOffPicture(story.FrameOnScreen());
        if (share < 1) story.StepBack(share, PictureStepBack);
        return;
    }
    const float share = WinView().KeepColumnsOffPicture(PictureOnScreen());
    if (share >= 1) return;
    const Tween zoom =
        CameraView().TweenCameraSizeAbout(DrawnPicture().Center(), CameraView().CameraSize() / share, PictureStepBack);
    if (_scaleParticlesWithCamera) zoom.OnUpdate(this, [this] { KeepCongratsViewOnCamera(); });
}

void LevelEndController::KeepPictureUnder(Rect bubble) {
    WinView().KeepColumnsOff(bubble);
    const Rect room = WinView().RoomUnder(bubble);
    const Rect picture = PictureOnScreen();
    if (picture.Max().y <= room.Max().y || picture.Height() <= 0) return;

    // Its top comes to the room's top, its middle staying where it is across.
    const float share = std::min(1.0f, room.Height() / picture.Height());
    const float size = CameraView().CameraSize() / share;
    const Vector2 screen(Screen::Size());
    const float worldPerPixel = 2 * size / screen.y;
    const Rect world = DrawnPicture();
    const Vector2 top{picture.Center().x, room.Max().y};
    const Vector2 position = Vector2(world.Center().x, world.Max().y) - (top - screen / 2.0f) * worldPerPixel;
    const Tween glide = MoveCamera(position, size, PictureStepBack);
    glide.OnUpdate(this, [this] {
        if (_scaleParticlesWithCamera) KeepCongratsViewOnCamera();
        // The bubble may come only once its look has loaded, when the clip already stands in for the picture: it goes
        // with the picture, rather than stay under the bubble.
        if (_playerPromise) {
            const Rect place = VideoPlace();
            _levelVideoBgView->Place(place.Center(), place.Size);
        }
    });
    _pictureGlide = glide;
}

Promise<> LevelEndController::ZoomOutTo(Vector2 position, float size) {
    const Tween zoom = MoveCamera(position, size, _configs.WinScreenAnimationConfig->ZoomOutDuration);
    if (_scaleParticlesWithCamera) zoom.OnUpdate(this, [this] { KeepCongratsViewOnCamera(); });
    return zoom;
}

Promise<> LevelEndController::ZoomOut() {
    switch (_level.LevelType()) {
        case LevelType::Calendar: return ZoomOutPlayArea(CalendarScaleAmount, CalendarYModifier);
        case LevelType::Story: return ZoomOutForStoryLastStage();
        case LevelType::Collections:
        case LevelType::BookEvent:
        case LevelType::TravelEvent: return ZoomOutCollections();
        default: return ZoomOutPlayArea(DefaultScaleAmount, DefaultYModifier);
    }
}

Rect LevelEndController::DrawnPicture() const {
    const Rect board = Rect::Between(Vector2(_variables.PlayAreaMin) - 0.5f, Vector2(_variables.PlayAreaMax) - 0.5f);
    const Handle<LevelBgImage> picture = _level.hasLevelBgImage() ? _level.LevelBgImage() : nullptr;
    const Rect drawn = picture ? picture->DrawnRect() : Rect();
    if (drawn.Width() <= 0) return board;
    // A picture taller than wide is drawn on a square, bare at its sides: across, it shows as far as its tiles reach,
    // and a part too thin for a tile of its own, as a lone cell that the grid leaves out, a cell past them. The columns
    // beside it keep clear of that rather than of the bare sides, which would else draw a tall animal no larger than
    // a square picture that fills the whole square.
    if (!_level.hasLevelData()) return drawn;
    constexpr float ThinPart = 1;
    const Rect tiles = GetLevelRect(*_level.LevelData());
    const float left = std::max(drawn.Min.x, tiles.Min.x - ThinPart);
    const float right = std::min(drawn.Max().x, tiles.Max().x + ThinPart);
    if (right <= left) return drawn;
    return Rect::Between({left, drawn.Min.y}, {right, drawn.Max().y});
}

// The whole picture is framed, not only its board: the leaves over a strawberry stand above the board's top row, and
// a frame of the board alone would lift them into the headline.
Promise<> LevelEndController::ZoomOutPlayArea(float scale, float yModifier) {
    const Rect picture = DrawnPicture();
    const float size = ClearOfColumns(LongerSide(picture.Size) * CameraScaleIncrease * scale);
    const LevelData& level = *_level.LevelData();
    const float customLift = level.CustomSpritePosition ? level.CustomSpriteScale * level.CustomSpriteYWinMult : 1;
    return ZoomOutTo(picture.Center() - Vector2(0, size * yModifier * customLift), size);
}

Promise<> LevelEndController::ZoomOutCollections() {
    const LevelBgImage& picture = *_level.LevelBgImage();
    const float density = picture.Renderers.First()->Sprite().PixelsPerUnit() / CollectionsPixelsPerUnit;
    const float size = ClearOfColumns(LongerSide(picture.Self().LocalScale()) * density * CollectionsScaleAmount);
    return ZoomOutTo(picture.Self().Position() - Vector2(0, size * CollectionsYModifier), size);
}

Promise<> LevelEndController::ZoomOutForStoryLastStage() {
    // The bars as they stand now: they are no longer measured each frame once the level is over and they are gone.
    CameraRules::UpdateSafeAreas(_variables, _scene);
    const float size = LongerSide(Vector2(_level.LevelSize())) * StoryStageMargin;
    const Vector2 shiftForBars{0, size * (_variables.SafeAreaTop - _variables.SafeAreaBottom)};
    return ZoomOutTo(MiddleOf(*_level.LevelData()) + shiftForBars, size);
}

Promise<> LevelEndController::ZoomOutNew(float scale, float duration) {
    const LevelData& level = *_level.LevelData();
    const float size = LongerSide(GetLevelRect(level).Size) * CameraScaleIncrease * scale;
    const Vector2 lift{0, size * _configs.NewStartConfig->WinAnimZoomCameraYOffsetMultiplier};
    return MoveCamera(MiddleOf(level) - lift, size, duration).OnUpdate(this, [this] {
        SetSmallCongratsViewToCamera(false);
    });
}

Promise<> LevelEndController::MoveCameraToSeeStory() {
    const Handle<LevelBgImage> picture = _level.LevelBgImage();
    const float sizeForWidth =
        (picture->GetWorldWidth() + PictureWidthOffset) / CameraView().PictureCamera().Aspect() / 2;
    // The last piece does not stand alone on the bare ground while the camera draws back to its story.
    picture->ShowStoryOutlines(*_storyInfo, StoryOutlinesFadeIn);
    co_await MoveCamera(picture->Self().Position(), std::max(MinCameraSize, sizeForWidth), 1.8f);

    const auto bars = _scene.TryGetObject<GameplayBarsView>();
    co_await bars->StoryProgressBar->ShowNext(Story::LayerCount).While(_presentation);
    // The story's pieces come to life as its steps, all ticked, leave.
    bars->FadeOutStages(FadeOutDuration);
    co_await picture->AnimateOtherStoryParts(*_storyInfo).While(_presentation);
}

// The world's picture comes to the story's own, at the height and the size at which that rests on the screen.
Promise<> LevelEndController::MoveCameraToStoryFrame() {
    const LevelBgImage& picture = *_level.LevelBgImage();
    const Rect place = ScreenSpace::RectOf(WinView().StoryAnimationView->Level1Rect());
    const auto screen = static_cast<float>(Screen::Size().y);
    const float size = picture.GetWorldHeight() * screen / (2 * place.Height());
    const float middle = place.Center().y / screen;
    return MoveCamera(picture.Self().Position() + Vector2(0, (1 - 2 * middle) * size), size, 1);
}

void LevelEndController::SetCongratsViewToCamera() {
    _scene.TryGetObject<CongratulationsView>()->FitTo(CameraView().PictureCamera());
}

// The confetti goes with the camera while it moves, frame by frame: a burst already in the air is the same burst, and
// its sound and buzz are not played again on each frame.
void LevelEndController::KeepCongratsViewOnCamera() {
    _scene.TryGetObject<CongratulationsView>()->Follow(CameraView().PictureCamera());
}

void LevelEndController::SetSmallCongratsViewToCamera(bool afresh) {
    const NewStartConfig& config = *_configs.NewStartConfig;
    const Camera& camera = CameraView().PictureCamera();
    const float size = camera.OrthographicSize;
    const Vector2 right{size * camera.Aspect() * config.WinAnimParticleWidthPosMult,
                        size * config.WinAnimParticleHeightPosMult};
    CongratulationsView& view = *_scene.TryGetObject<CongratulationsView>();
    view.Self().SetPosition(camera.Self().Position());
    view.SetScale(size / config.WinAnimParticleScaleDivisor);
    if (afresh) {
        view.SetParticlesSmallPositions({-right.x, right.y}, right);
    } else {
        view.MoveParticlesSmall({-right.x, right.y}, right);
    }
}

void LevelEndController::ShowCongratsParticles() {
    CongratulationsView& view = *_scene.TryGetObject<CongratulationsView>();
    view.SetUseSmallParticle(false);
    SetCongratsViewToCamera();
    view.Show();
}

Promise<> LevelEndController::ShowFastCongratsParticles(float delay) {
    co_await Wait(delay);
    CongratulationsView& view = *_scene.TryGetObject<CongratulationsView>();
    view.SetUseSmallParticle(true);
    SetSmallCongratsViewToCamera(true);
    view.Show();
}

}  // namespace Code
