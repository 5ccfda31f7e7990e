#include "states/lines/lines_init_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/merge_field_config.h"
#include "ecs/rules/camera_rules.h"
#include "engine/render/screen.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "levels/generator/lines_generator.h"
#include "levels/lines/fat_arrow_views.h"
#include "levels/lines/fat_arrows_code.h"
#include "levels/lines/fat_arrows_context.h"
#include "levels/lines/fat_arrows_context_container.h"
#include "levels/lines/fat_arrows_reveal.h"
#include "levels/lines/fat_arrows_utils.h"
#include "levels/lines/lines_level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_view.h"
#include "shop/offers/offers_container_view.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/lines/lines_game_state.h"
#include "states/lines/lines_start_anim_state.h"
#include "ui/widgets/ui_utils.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/lines_board_card.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/hud/hud_metrics.h"

namespace Code {

REGISTER_SERVICE(LinesInitState);

namespace {

/// 1125 / 2436, the reference screen's shape.
constexpr float ReferenceAspect = 0.46182266f;

/// The zoom at which play begins on the reference phone, farthest out.
constexpr float PlayingZoomOnReference = 20;
/// The board opens across a window up to 3:4; a wider one shows the ground at its sides, as the menus do.
constexpr float WidestPlayingAspect = 0.75f;
/// A lesson's note of two lines and a gap on either side, in the canvas's units.
constexpr float LessonNoteRoom = 280;

/// The size that shows the whole board between the bars, with some room around it and `note` below it, and clear of
/// the soft edges at the window's sides.
float WholeZoom(const FatArrowsContext& context, float aspect, float top, float note) {
    constexpr float Margin = 1.12f;
    const float usable = 1 - top - context.DeviceSafeAreaPercentBottom - note;
    // Some room around it, and at least enough that its cells keep clear of the soft edges of the grounds, and the card
    // they lie on of the window's sides.
    const float ends = HudMetrics::GroundEdge / MetaCameraView::CanvasHeight();
    const float sides = HudMetrics::SideEdge / MetaCameraView::CanvasHeight();
    const float cardWidth = LinesBoardCard::Bounds(context.LevelRect).Width();
    return std::max(
        {Margin * std::max(context.LevelRect.Height() / (2 * usable), context.LevelRect.Width() / (2 * aspect)),
         context.LevelRect.Height() / (2 * usable - 4 * ends), cardWidth / (2 * aspect - 4 * sides)});
}

void ResetProgress(LinesLevelProgress& progress, int arrows, int hearts) {
    progress = LinesLevelProgress{};
    progress.UnlockedArrows = List<bool>::Filled(arrows);
    progress.ErrorArrows = List<bool>::Filled(arrows);
    progress.HeartsRemaining = hearts;
}

}  // namespace

void LinesInitState::Enter(LinesLevelPayload payload) {
    _payload = std::move(payload);
    const Ref<FatArrowsContext> context = _container.Context;
    if (!context) return;
    Load(context).Catch(context, [](const Error& error) { Log::Exception(error); });
}

Promise<> LinesInitState::Load(Ref<FatArrowsContext> context) {
    const Ref<FatArrowsConfig> config = co_await _assets.LoadSingleConfig<FatArrowsConfig>().While(context);
    if (_container.Context != context) co_return;
    context->FatArrowsConfig = config;
    context->CurrentColorMode = config->ColorMode;
    if (context->MetaCameraView) {
        context->MetaCameraView->PictureCamera().BackgroundColor =
            FatArrowsCode::GetBgColor(0, config->ColorMode, *config);
    }

    const auto arrowTemplate = _assets.LoadTemplate<FatArrowFullView>();
    const auto dotTemplate = _assets.LoadTemplate<FatArrowDotView>();
    const auto level = _assets.Load<LevelData>(_payload.LevelId);
    const Template<FatArrowFullView> arrow = co_await arrowTemplate.While(context);
    context->FullViewTemplate = arrow.Key();
    ObjectPool::CreatePool(arrow);
    const Template<FatArrowDotView> dot = co_await dotTemplate.While(context);
    context->DotViewTemplate = dot.Key();
    ObjectPool::CreatePool(dot);
    const Ref<LevelData> data = co_await level.While(context);
    if (_container.Context != context) co_return;
    if (InitGameData(*context, data)) context->LevelDataInitialized = true;
}

bool LinesInitState::InitGameData(FatArrowsContext& context, const Ref<LevelData>& level) {
    context.LevelData = level;
    context.GameplayData = level ? level->LinesData : nullptr;
    const Ref<Lines::LinesGameplayData> board = context.GameplayData;
    // A downloaded board is checked as a whole, so that no count or position can reach past its lists.
    if (!board || board->ArrowCount == 0 || board->HeadDirections.IsEmpty() || !Lines::IsWellFormed(*board)) {
        Log::Error("[Lines] No lines data for level: " + (level ? level->ID() : _payload.LevelId));
        context.GameplayData = nullptr;
        _game.Enter<MetaGameState>(_payload.ExitPayload);
        return false;
    }

    const Ref<LinesLevelProgress> progress = _payload.Progress ? _payload.Progress : New<LinesLevelProgress>();
    const int arrows = board->ArrowCount;
    const bool sizesDiffer = progress->UnlockedArrows.Count() != arrows || progress->ErrorArrows.Count() != arrows;
    if (sizesDiffer || (!context.IsInfiniteHearts && progress->HeartsRemaining < 1)) {
        ResetProgress(*progress, arrows, _linesGame.TotalHearts());
    }
    context.LevelProgress = progress;
    context.Hearts = progress->HeartsRemaining;

    if (const auto bars = _scene.TryGetObject<GameplayBarsView>()) {
        bars->HeartsBarView->Dispose();
        if (!context.IsInfiniteHearts) bars->HeartsBarView->SpawnHearts(context.Hearts, _linesGame.TotalHearts());
        bars->HeartsBarView->SetIsInfinite(context.IsInfiniteHearts, context.IsInfiniteHearts);
    }
    context.LevelRect = FatArrowsUtils::GetLevelRect(*board);
    PlaceCamera(context);
    return true;
}

bool LinesInitState::MeasureGrounds(FatArrowsContext& context, const SceneObjectContainer& scene) {
    const float top = context.GroundTop;
    const float bottom = context.GroundBottom;
    // The view's clear part lies between the grounds under the bars, measured on the screen, as a canvas taller than
    // the reference phone's makes the bars a smaller share of it.
    if (const auto grounds = scene.TryGetObject<GameplayGradientsView>(); grounds && grounds->IsEnabled()) {
        // The offers' band below the bars is ground at the top too: the board passes under it.
        context.GroundTop =
            std::max(1 - grounds->ScreenTopGround() / Screen::Size().y, OfferColumns::CoveredTop(scene));
        context.GroundBottom = grounds->ScreenBottomGround() / Screen::Size().y;
    }
    FatArrowsCameraUtils::SetIngameCameraClipping(context);
    if (!context.MetaCameraView) return false;
    // Drawn all the way out, the whole board shows between the bars, however big it is.
    const float clearTop = std::max(context.DeviceSafeAreaPercentTop, OfferColumns::CoveredTop(scene));
    context.MaxCamScale = std::max(context.FatArrowsConfig->MaxCamScale,
                                   WholeZoom(context, context.MetaCameraView->PictureCamera().Aspect(), clearTop, 0));
    // The bars' edges wander by a pixel or so as they settle; an offer's icon or the banner is far more.
    constexpr float Unchanged = 0.005f;
    return std::abs(context.GroundTop - top) > Unchanged || std::abs(context.GroundBottom - bottom) > Unchanged;
}

void LinesInitState::PlaceCamera(FatArrowsContext& context) {
    if (!context.MetaCameraView) return;
    const FatArrowsConfig& config = *context.FatArrowsConfig;
    Camera& camera = context.MetaCameraView->PictureCamera();
    context.MinCamScale = config.MinCamScale;
    MeasureGrounds(context, _scene);
    context.SideSoftEdge = CameraRules::SoftEdges(1).x;
    context.EndSoftEdge = CameraRules::SoftEdges(1).y;
    camera.OrthographicSize = context.MaxCamScale;
    context.MaxScreenRect = FatArrowsCameraUtils::GetScreenRect(context);
    FatArrowsCameraUtils::CalculateRects(context);

    const float top = context.DeviceSafeAreaPercentTop;
    const float bottom = context.DeviceSafeAreaPercentBottom;
    const float fit = std::min(context.LevelRect.Height() * 0.5f, context.MinCamScale * 2) / (1 - 2 * (top + bottom));
    const float size = fit < 20 ? 40 : (context.LevelImageRect.Height() + context.MaxScreenRect.Height()) * 0.5f;
    context.StartCameraInitSize = context.StartCameraZoomOutSize = size;
    // The lesson's note stands below the board, where a board that fills the room would leave it none. The board keeps
    // that frame through the lesson's level: drawn anew once the note went, it would glide under the player's next tap.
    const bool lesson =
        !_playerData.Model().LinesTutorialCompleted && _payload.Event && _scene.TryGetObject<TutorialView>();
    context.StartCameraNoteRoom = lesson ? LessonNoteRoom / MetaCameraView::CanvasHeight() : 0;
    // The board shows at once as play will frame it, where a speck far out that the move in then brought near would
    // leave a small board a thumbnail for its first seconds. It is framed again once the move in sets off, for the
    // bars as they then stand, so that it glides only as far as they moved, or on to a resumed level's own view.
    const FatArrowsCameraUtils::OpeningView opening = FrameBoard(context, _scene);
    context.StartCameraZoomInSize = opening.Size;
    context.StartCameraNeedsAnimation = true;
    camera.OrthographicSize = opening.Size;
    context.MetaCameraView->PictureCameraTransform().SetPosition(opening.Position);
}

bool LinesInitState::MeasureRoom(FatArrowsContext& context, const SceneObjectContainer& scene) {
    const bool moved = MeasureGrounds(context, scene);
    if (context.MetaCameraView) {
        context.MaxScreenRect = FatArrowsCameraUtils::ViewAt(
            context, context.MetaCameraView->PictureCameraTransform().Position(), context.MaxCamScale);
    }
    FatArrowsCameraUtils::CalculateRects(context);
    return moved;
}

FatArrowsCameraUtils::OpeningView LinesInitState::FrameBoard(const FatArrowsContext& context,
                                                             const SceneObjectContainer& scene) {
    const Camera& camera = context.MetaCameraView->PictureCamera();
    const float clearTop = std::max(context.DeviceSafeAreaPercentTop, OfferColumns::CoveredTop(scene));
    const float bottom = context.DeviceSafeAreaPercentBottom + context.StartCameraNoteRoom;
    // Play begins with the whole board in view, down to the cells the reference phone's playing zoom draws on a
    // window of any height: a tap takes the arrows within the cursor's reach, a circle of one size at every zoom, so
    // that cells need not be as big as a tile to be touched, but no smaller. A bigger board opens at that size, cut as
    // an arrow board is between two columns at the soft edges, where the most arrows still to play show; a pinch draws
    // it out whole.
    const float whole =
        WholeZoom(context, std::min(camera.Aspect(), WidestPlayingAspect), clearTop, context.StartCameraNoteRoom);
    const float farthest =
        std::max(context.MinCamScale, PlayingZoomOnReference * MetaCameraView::CanvasHeight() / UiUtils::IphoneHeight);
    // No farther out than a pinch may draw it, which a wider window than 3:4 lets show the whole board across it.
    FatArrowsCameraUtils::OpeningView view;
    view.Size = std::clamp(std::min(whole, farthest), context.MinCamScale, context.MaxCamScale);
    // The board stands on the middle of what the bars, and the offers' row below them, leave clear.
    const Vector2 middle = context.LevelRect.Center();
    view.Position = {middle.x, middle.y + view.Size * (clearTop - bottom)};
    if (whole > farthest) {
        const FatArrowsCameraUtils::OpeningRoom room{camera.Aspect(), clearTop, bottom, CameraRules::SoftEdges(1)};
        if (const auto cut = FatArrowsCameraUtils::CutOpening(*context.GameplayData,
                                                              context.LevelProgress->UnlockedArrows, room, view.Size)) {
            view = *cut;
            view.Cut = true;
        }
    }
    return view;
}

void LinesInitState::Update() {
    const Ref<FatArrowsContext> context = _container.Context;
    if (!context) return;
    if (!context->ViewsInitialized && context->LevelDataInitialized && !context->FullViewTemplate.empty() &&
        !context->DotViewTemplate.empty()) {
        InitArrowEntities(*context);
        context->ViewsInitialized = true;
    }
    if (!FatArrowsCode::LevelInitialized(*context)) return;
    const float aspect = context->MetaCameraView ? context->MetaCameraView->PictureCamera().Aspect() : ReferenceAspect;
    context->TargetMovement = 0.03f * aspect / ReferenceAspect;
    _playerData.Save();
    FatArrowsCode::UpdateGame(*context);
    _linesGame.SendLevelStart();
    _machine.Enter<LinesStartAnimState>();
}

void LinesInitState::InitArrowEntities(FatArrowsContext& context) {
    const Lines::LinesGameplayData& board = *context.GameplayData;
    const LevelData& level = *context.LevelData;

    const Template<LevelBgImage> background = context.FieldConfig && context.FieldConfig->LevelBgImage
                                                  ? context.FieldConfig->LevelBgImage
                                                  : Template<LevelBgImage>::Default();
    context.BgImage = ObjectPool::CreatePoolAndSpawn(background, nullptr, Vector2{0, 0});
    context.BgImage->Reset();
    if (level.MainSprite) {
        const Vector2 grid = FatArrowsUtils::CellPositionSize * Vector2(board.LevelWidth, board.LevelHeight);
        const Vector2 center = (grid - FatArrowsUtils::CellPositionSize) * 0.5f;
        FatArrowsRevealUtils::SetBgSprite(*context.BgImage, center, level.MainSprite, grid.x, grid.y);
    }
    context.BgImage->ToggleSpriteMask(false);
    context.BgImage->SetAlpha(0);
    context.BoardCard = ObjectPool::CreatePoolAndSpawn(Template<LinesBoardCard>::Default(), nullptr, Vector2{0, 0});
    context.BoardCard->Fit(context.LevelRect);

    context.EndAnimationView = ObjectPool::CreatePoolAndSpawn(context.FatArrowsConfig->EndAnimationView);
    if (context.EndAnimationView) context.EndAnimationView->Self().SetActive(false);

    const int cells = board.LevelWidth * board.LevelHeight;
    const int arrows = board.ArrowCount;
    context.ArrowIndicesOnGrid.assign(cells, -1);
    context.DotViewIndices.assign(cells, -1);
    context.Colors.assign(cells, 0);
    context.Entities.assign(arrows, {});
    for (ArrowList* list : {&context.UnlockedAnimatingArrows, &context.FailAnimatingArrows,
                            &context.ArrowsPendingUnlock, &context.ArrowsPendingFail}) {
        list->Reset(arrows);
    }
    for (int i = 0; i < board.PixelIndices.Count(); ++i) context.Colors[board.PixelIndices[i]] = board.Colors[i];

    const LinesLevelProgress& progress = *context.LevelProgress;
    for (int j = 0; j < arrows; ++j) {
        FatArrowEntity& entity = context.Entities[j];
        entity.ArrowIndex = j;
        entity.Initialized = true;
        entity.ArrowUnlocked = progress.UnlockedArrows[j];
        entity.FailedAlready = progress.ErrorArrows[j];
        entity.TargetColorState = FatArrowColorState::Default;
        FatArrowsUtils::SetArrowColor(context, entity);
        const std::span<const vec2int> path = context.Cells(j);
        for (std::size_t k = 0; k < path.size(); ++k) {
            const Vector2Int cell{path[k].x, path[k].y};
            context.ArrowIndicesOnGrid[context.CellIndex(cell)] = j;
            FatArrowsCode::AddDotView(context, context.CellIndex(cell), cell);
            if (entity.ArrowUnlocked) continue;
            if (k > 0) entity.TotalLength += glm::length(Vector2(cell - Vector2Int{path[k - 1].x, path[k - 1].y}));
            if (k + 1 == path.size()) {
                entity.HeadPosition = cell;
                entity.Direction = static_cast<ArrowDirection>(board.HeadDirections[j]);
            }
        }
    }
}

}  // namespace Code
