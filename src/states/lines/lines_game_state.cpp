#include "states/lines/lines_game_state.h"

#include <array>
#include <set>

#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "ecs/rules/camera_rules.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "events/lines/lines_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/tween_extensions.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/lines/fat_arrow_views.h"
#include "levels/lines/fat_arrows_code.h"
#include "levels/lines/fat_arrows_context.h"
#include "levels/lines/fat_arrows_context_container.h"
#include "levels/lines/fat_arrows_reveal.h"
#include "levels/lines/fat_arrows_utils.h"
#include "levels/lines/lines_level_progress.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/analytics/level_events.h"
#include "shop/offers/offers_container_view.h"
#include "states/lines/lines_hint_booster_controller.h"
#include "states/lines/lines_init_state.h"
#include "states/lines/lines_lose_state.h"
#include "states/lines/lines_state_machine.h"
#include "states/lines/lines_win_state.h"
#include "ui/audio/audio_controller.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/lines_board_card.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/hud/game_timer_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/global_hint_timer_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/hud/hud_metrics.h"
#include "views/level/hud/story_progress_bar.h"
#include "views/level/win/congratulations_view.h"

namespace Code {

REGISTER_SERVICE(LinesGameState);

void LinesGameState::Enter(LinesLevelPayload payload) {
    Payload = std::move(payload);
    _startTime = Time::UnscaledNow();

    const Ref<FatArrowsContext> context = New<FatArrowsContext>();
    context->LevelId = Payload->LevelId;
    context->LevelNumber = Payload->LevelNumber;
    context->MetaCameraView = _scene.TryGetObject<MetaCameraView>();
    context->FieldConfig = _configs.FieldConfig;
    context->GameConfig = _configs.GameConfig;
    context->Audio = &_audio;
    context->PlayerDataController = &_playerData;
    context->MonochromeArrows = context->LastMonochromeArrows = Payload->MonochromeArrows;
    context->IsInfiniteHearts = Payload->MaxHearts < 1;
    _container.Context = context;

    ShowBars();
    _hint.Show();
    _interstitials.SetInLevelAdDelay(true);
    _playerData.Save(true);

    _interstitials.ShowAd(InterstitialPlacementType::LevelStart).Finally(this, [this, context] {
        if (_container.Context != context || !Payload) return;
        _machine.Enter<LinesInitState>(*Payload);
    });
}

void LinesGameState::ShowBars() {
    _gameplayBarsView = _scene.TryGetObject<GameplayBarsView>();
    if (!_gameplayBarsView) return;
    GameplayBarsView& bars = *_gameplayBarsView;
    bars.Enable();
    bars.InitMainViews(true);
    bars.SetComboPanelState(false);
    bars.SetExitButtonActive(true);
    bars.SetSettingsBeside(false);
    // The board passes under the grounds of the bars and under the soft edges at the window's sides, in the game's
    // ordinary look, as an arrow board does. No combo bar and no story stand above a Lines board: the top ground ends
    // below the top row.
    if (const auto grounds = _scene.TryGetObject<GameplayGradientsView>()) {
        grounds->SetUseCustomGradients(false);
        grounds->SetTopGradientColor(Theme::White, Theme::White);
        grounds->SetBotGradientColor(Theme::White);
        // Whatever an arrow level left over its board as it was left.
        grounds->VeilBoard(false);
        TweenExtensions::ToggleCanvas(grounds->CanvasGroup, true);
        grounds->Enable();
    }
    bars.SetTopGround(_scene.TryGetObject<GameplayGradientsView>(), HudMetrics::TopRowGround);
    bars.HeartsBarView->SetState(true);
    bars.StoryProgressBar->SetState(false);
    bars.GlobalHintTimerView->DisableCanvasGroup(true);
    if (const auto timer = _scene.TryGetObject<GameTimerView>()) timer->SetActive(false);
    _coins.SetView(CoinsViewPosition::Gameplay, bars.CoinsBarView);
}

void LinesGameState::Update() {
    const Ref<FatArrowsContext> context = _container.Context;
    if (!context || !FatArrowsCode::LevelInitialized(*context)) return;
    if (context->GameWon && !context->AnimatingWin) {
        context->AnimatingWin = true;
        _machine.Enter<LinesWinState>();
    } else if (context->GameLost && !context->ProcessingLostGame && context->CanProcessInput) {
        context->ProcessingLostGame = true;
        _machine.Enter<LinesLoseState>();
    }
    if (context->HeartsChanged) {
        context->HeartsChanged = false;
        if (_gameplayBarsView) _gameplayBarsView->HeartsBarView->Take(context->Hearts);
    }
    if (context->CanProcessInput && LinesInitState::MeasureRoom(*context, _scene)) FrameAnew(*context);
    FatArrowsCode::UpdateGame(*context);
    MarkBoardPastEdges(*context);
}

// The view's clear part follows the offers' band as icons come and go during play: the widest view, the farthest a
// pinch draws out to, what a drag keeps the view in and where taps count are measured again. A view that stands where
// play framed the board is framed anew, as play opens: a board that showed whole is drawn out to stand whole below the
// band, and back once it goes. Any other comes to rest within the new room.
void LinesGameState::FrameAnew(FatArrowsContext& context) {
    if (!context.MetaCameraView) return;
    MetaCameraView& view = *context.MetaCameraView;
    const Vector2 position = view.PictureCameraTransform().Position();
    const float size = view.CameraSize();
    constexpr float Unmoved = 0.02f;
    const bool framed = context.FramedPosition && std::abs(size - context.FramedSize) <= Unmoved &&
                        Length(position - *context.FramedPosition) <= Unmoved;
    const bool gliding = context.FrameGlide && context.FramedPosition &&
                         Length(*context.FrameGlide - *context.FramedPosition) <= Unmoved;
    if (!framed && !gliding) {
        context.FramedPosition.reset();
        context.SettleAfterMove = true;
        return;
    }
    const FatArrowsCameraUtils::OpeningView frame = LinesInitState::FrameBoard(context, _scene);
    // A board cut at the same size keeps its place across, and only comes to rest within the new room.
    if (frame.Cut && std::abs(frame.Size - size) <= Unmoved) {
        context.FramedPosition.reset();
        context.SettleAfterMove = true;
        return;
    }
    context.FramedPosition = context.FrameGlide = frame.Position;
    context.FramedSize = context.FrameGlideSize = frame.Size;
}

// Where the board goes on past a side of the view or under the bars' grounds, the grounds say so as over an arrow
// board: once the view is still, the solid ground at a side comes to the line between two columns nearest the window's
// margin, and carets point on over each row or column of arrows still to play that goes on there.
void LinesGameState::MarkBoardPastEdges(const FatArrowsContext& context) {
    const auto grounds = _scene.TryGetObject<GameplayGradientsView>();
    if (!grounds || !grounds->IsEnabled() || !context.MetaCameraView || !context.GameplayData) return;
    const MetaCameraView& view = *context.MetaCameraView;
    const Camera& picture = view.PictureCamera();
    const float size = view.CameraSize();
    const Vector2 pitch = FatArrowsUtils::CellPositionSize;
    // Canvas units a world unit.
    const float scale = MetaCameraView::CanvasHeight() / (2 * size);
    const Rect shown = FatArrowsCameraUtils::GetScreenRect(context);
    const float margin = CameraRules::SoftEdges(size).x;
    const float low = shown.Min.x + margin;
    const float high = shown.Max().x - margin;
    // A row whose middle lies in the soft end of a ground, as the row past a cut there does, goes on under it too.
    const float ends = CameraRules::SoftEdges(size).y;

    std::array<std::set<int>, 4> past;  // top, bottom, left, right
    const Lines::LinesGameplayData& board = *context.GameplayData;
    for (int arrow = 0; arrow < static_cast<int>(context.Entities.size()) && !context.GameWon; ++arrow) {
        if (context.Entities[arrow].ArrowUnlocked) continue;
        const int from = board.ElementOffsets[arrow];
        for (int k = from; k < from + board.ArrowLengths[arrow]; ++k) {
            const Lines::v2int cell = board.Positions[k];
            const Vector2 at = FatArrowsUtils::GetRealPosition({cell.x, cell.y});
            const bool across = at.x >= low && at.x <= high;
            const bool along = at.y >= shown.Min.y && at.y <= shown.Max().y;
            if (across && at.y > shown.Max().y - ends) past[0].insert(cell.x);
            if (across && at.y < shown.Min.y + ends) past[1].insert(cell.x);
            if (along && at.x < low) past[2].insert(cell.y);
            if (along && at.x > high) past[3].insert(cell.y);
        }
    }
    const auto onWindow = [&](const std::set<int>& lines, int axis, List<float>& along) {
        along.Clear();
        for (const int line : lines) {
            Vector2 point{0, 0};
            point[axis] = static_cast<float>(line) * pitch[axis];
            along.Add(picture.WorldToScreenPoint(point)[axis]);
        }
    };
    onWindow(past[0], 0, _lines.Top);
    onWindow(past[1], 0, _lines.Bottom);
    onWindow(past[2], 1, _lines.Left);
    onWindow(past[3], 1, _lines.Right);

    const float seconds = Time::DeltaTime();
    grounds->ShowBoardUnder(!past[0].empty(), !past[1].empty(), scale * pitch.y, seconds);
    // A view a little off the line between two columns, as a pinch leaves it, shows neither a sliced column nor a
    // sliver of the next one once it rests.
    const Vector2 position = view.PictureCameraTransform().Position();
    constexpr float Unmoved = 1e-4f;
    const bool still = Length(position - _lastPosition) < Unmoved && std::abs(size - _lastSize) < Unmoved;
    _lastPosition = position;
    _lastSize = size;
    Vector2 toLines{0, 0};
    if (still) {
        const auto nearestLine = [&](float x) { return (std::round(x / pitch.x - 0.5f) + 0.5f) * pitch.x; };
        toLines = scale * Vector2(nearestLine(low) - low, high - nearestLine(high));
    }
    grounds->ShowBoardPastSides(!past[2].empty(), !past[3].empty(), scale * pitch.x, seconds, toLines);
    // The carets at the top keep off the timers of the offers' icons, and stand at the end of their band where it
    // stands below the bars.
    const auto bars = _scene.TryGetObject<GameplayBarsView>();
    _timers.Clear();
    if (bars && _lines.Top.Count() > 0) bars->OffersParent->ScreenTimerSpans(_timers);
    const bool band = bars && bars->OffersParent->ScreenBandFoot() < static_cast<float>(Screen::Size().y);
    const bool settled = context.CanProcessInput && !context.GameWon;
    grounds->MarkLinesPast(_lines, settled, scale * pitch.y, seconds, _timers, band);
    if (bars) bars->ShowBoardUnder(grounds->TopUnder(), scale * pitch.y, grounds->TopMarked(), _lines.Top);
}

void LinesGameState::Exit() {
    _machine.Dispose();
    _hint.Hide();
    _interstitials.SetInLevelAdDelay(false);
    _playerData.Save();
    TearDownContext();
    if (_gameplayBarsView) {
        _gameplayBarsView->HeartsBarView->Dispose();
        _gameplayBarsView->InitMainViews(false);
        _gameplayBarsView->Disable();
        _gameplayBarsView = nullptr;
    }
    if (const auto grounds = _scene.TryGetObject<GameplayGradientsView>()) {
        TweenExtensions::ToggleCanvas(grounds->CanvasGroup, false);
        grounds->Disable();
    }
    _coins.SetView(CoinsViewPosition::Gameplay, nullptr);
    _container.Context = nullptr;
    Payload.reset();
}

void LinesGameState::TearDownContext() {
    // The win's confetti that fades away with its screen above the menu goes once it has faded.
    const auto confetti = _scene.TryGetObject<CongratulationsView>();
    if (confetti && !confetti->FadesAboveScreens()) confetti->SetActive(false);
    const Ref<FatArrowsContext> context = _container.Context;
    if (!context) return;
    // The wave gives the picture back to its own renderers before the picture goes back to its pool.
    if (const Handle<FatArrowsEndAnimationView> end = std::exchange(context->EndAnimationView, nullptr)) {
        end->StopAnimating();
        ObjectPool::Recycle(end);
    }
    if (const Handle<LevelBgImage> picture = std::exchange(context->BgImage, nullptr)) {
        picture->Reset();
        ObjectPool::Recycle(picture);
    }
    if (const Handle<LinesBoardCard> card = std::exchange(context->BoardCard, nullptr)) {
        card->Reset();
        ObjectPool::Recycle(card);
    }
    for (FatArrowEntity& entity : context->Entities) FatArrowsCode::Cleanup(entity, true);
    for (const Handle<FatArrowDotView>& dot : context->DotViews) {
        if (!dot) continue;
        dot->Cleanup();
        ObjectPool::Recycle(dot);
    }
    context->DotViews.Clear();
    if (context->MetaCameraView) context->MetaCameraView->PictureCamera().BackgroundColor = Camera::DefaultBackground;
}

LinesLevelAnalyticsData LinesGameState::GetAnalyticsData(int reward) const {
    LinesLevelAnalyticsData data;
    if (!Payload) return data;
    data.LevelName = Payload->LevelId;
    const Ref<FatArrowsContext> context = _container.Context;
    data.LevelNumber = context ? context->LevelNumber : 0;
    data.Time = static_cast<int>(Time::UnscaledNow() - _startTime);
    data.TotalReward = reward;
    if (context) {
        if (context->LevelData) {
            data.LevelName = context->LevelData->ID();
            data.Difficulty = DataUtils::GetLinesLevelDifficulty(*context->LevelData, _configs).AnalyticsName;
        }
        if (context->LevelProgress) {
            data.Fails = context->LevelProgress->Fails;
            data.HeartsRestoreUsed = context->LevelProgress->HeartsRestoreUsed;
        }
        data.HeartsLeft = context->Hearts;
        data.ArrowsTotal = context->ArrowCount();
        data.ArrowsUnlocked = static_cast<int>(std::ranges::count_if(
            context->Entities, [](const FatArrowEntity& entity) { return entity.ArrowUnlocked; }));
    }
    if (Payload->Event) Payload->Event->FillAnalyticsData(data);
    return data;
}

void LinesGameState::SendLevelStart() const {
    LevelEvents::SendLinesLevelStart(GetAnalyticsData(0));
}

void LinesGameState::SendLevelFinish(LevelEndType levelEndType, int reward) const {
    LevelEvents::SendLinesLevelFinish(GetAnalyticsData(reward), levelEndType);
}

void LinesGameState::SendHeartsRestore(RestoreHeartType restoreType, int amount, int cost) const {
    LevelEvents::SendLinesHeartsRestore(GetAnalyticsData(0), restoreType, amount, cost);
}

}  // namespace Code
