#include "meta/gallery/gallery_view_helper.h"

#include <utility>

#include "content/configs/configs_provider.h"
#include "content/configs/currency_config.h"
#include "content/configs/premium_levels_config.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/time/time_provider.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"
#include "meta/gallery/gallery_grid.h"
#include "meta/gallery/gallery_play_button.h"
#include "meta/gallery/gallery_reveal.h"
#include "meta/gallery/gallery_row_remover.h"
#include "meta/gallery/gallery_rows_utils.h"
#include "meta/gallery/gallery_view.h"
#include "meta/popup_state_machine.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "states/game/splash_progress.h"
#include "states/level/level_start_controller.h"
#include "states/level/lose/level_restart_controller.h"
#include "states/level/win/level_win_animation_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/kit/theme.h"

namespace Code {
namespace {

/// Units a second. A slower drift is stopped, and what passes faster is not counted as seen.
constexpr float RestingSpeed = 10;
constexpr float ReadingSpeed = 300;
/// Seconds between two tests of the rows against the viewport.
constexpr float MovingCheckInterval = 0.1f;
constexpr float RestingCheckInterval = 2;
constexpr float ShimmersPerSecond = 0.25f;
/// A picture in progress stands this share of the play button's height above it, and gets there in so many seconds.
constexpr float ProgressClearance = 0.15f;
constexpr float ProgressScrollSeconds = 0.35f;
/// A finished row that a lesson speaks of comes whole into sight in so many seconds.
constexpr float FinishedRowScrollSeconds = 0.35f;
/// The grid's glide to a level that a lesson shows. A picture brought into sight from further down the grid, and a
/// grid going back where the player had left it, glide as long.
constexpr float LevelScrollSeconds = 0.5f;
/// A grid moved to show a won picture landing rests on it so long before it goes back.
constexpr float WonCardRestSeconds = 0.6f;
/// The longest that the entrance waits for the visit's cards to load before it looks for a picture in progress.
constexpr float ProgressCheckSeconds = 1;

}  // namespace

REGISTER_SERVICE(GalleryViewHelper);

Promise<> GalleryViewHelper::Enter() {
    _pendingClear.Finish();
    _visit.Renew();
    _sentOpp = false;
    _isProgressChecked = false;
    _isGlidedBack = false;
    _leftLevelId = std::exchange(_startedLevelId, {});
    _wonLevelId = _winAnimation.CompletedLevelType() == LevelType::Main ? _winAnimation.CompletedLevelId() : "";
    _framing.reset();
    _goldAnimAngle = 0;
    _grid.View = _scene.TryGetObject<GalleryView>();
    _playButton.SetupPlayButton(_grid.View);
    ShowView();
    _grid.InitViews();

    _grid.OnItemClick.Connect(_visit, [this](Handle<GalleryItemView> view) { TryEnterLevel(view); });
    if (_configs.PremiumLevelsConfig->Enabled) {
        _tickets.OnUpdate.Connect(_visit, [this] { OnTicketsUpdate(); });
        _timeProvider.OnEverySecond.Connect(_visit, [this] { ReportAdOpportunity(); });
    }

    _grid.CelebratedLevelId = std::exchange(_lastLevelId, {});
    const Promise<> entrance = PlayEntrance();
    _grid.CelebratedLevelId.clear();
    return Settle(entrance);
}

/// The visit's windows wait for every move of the grid's entrance: the won picture's landing and the glide back from
/// its card, and a picture in progress brought into sight once the cards have loaded.
Promise<> GalleryViewHelper::Settle(Promise<> entrance) {
    const Owner visit = _visit;
    co_await entrance.While(visit);
    co_await _progressScroll.WhenEnded().While(visit);
    // A card whose picture never comes holds them back no longer than a moment.
    co_await Promises::Race({WaitUntil(visit, [this] { return _isProgressChecked; }), Delay(ProgressCheckSeconds)})
        .While(visit);
    co_await _progressScroll.WhenEnded().While(visit);
    // Only now has the grid come to rest: the lift of a picture in progress may have brought back rows that the
    // glide had passed.
    if (std::exchange(_isGlidedBack, false)) _grid.ReleaseLevelsLeftBehind();
}

Promise<> GalleryViewHelper::PlayEntrance() {
    if (_reveal.TryStart()) return RevealNewLevels();

    _grid.SetScrollOffset(FrameWonCard(Clamp(_grid.LastPos, 0, _grid.MaxScrollOffset())));
    _grid.LoadVisibleViews();
    if (GalleryRowsUtils::RowsEnabled(_playerData, _configs)) return RemoveRowsAfterWin();
    SetState(GalleryHelperState::Default);
    return LandWonPicture();
}

Promise<> GalleryViewHelper::LandWonPicture() {
    co_await _winAnimation.ShowGalleryAnimation(Rows()).While(_visit);
    ReturnToOwnPlace();
}

// The windows of the entry wait for the new cards: a window opened over them would hide the reveal under its dim.
Promise<> GalleryViewHelper::RevealNewLevels() {
    SetState(GalleryHelperState::NewLevelAnim);
    co_await _winAnimation.ShowGalleryAnimation(Rows()).While(_visit);
    co_await WaitUntil(_visit, [this] { return _currentState != GalleryHelperState::NewLevelAnim; });
}

Promise<> GalleryViewHelper::RemoveRowsAfterWin() {
    _rowRemover.SetScrollToRemoveRow();
    SetState(GalleryHelperState::RowRemove);
    co_await _winAnimation.ShowGalleryAnimation(Rows()).While(_visit);
    _grid.CelebratedLevelId.clear();
    // At launch the rows to leave first stand in their places, once the splash has gone.
    co_await WaitUntil(_visit, [this] { return !_splash.IsShown(); });
    co_await ProcessRemoveRows();
    SetState(GalleryHelperState::Default);
    UpdateGalleryView();
    ReturnToOwnPlace();
}

void GalleryViewHelper::Exit(bool isQuickExit) {
    if (_framing) _grid.LastPos = std::exchange(_framing, std::nullopt)->Own;
    _visit.End();
    _playButton.Exit();
    _grid.CanSendVisible = false;
    if (!_grid.View) return;
    _grid.View->GetGraphicRaycaster()->SetEnabled(false);
    _pendingClear.Start(this, isQuickExit, [this] { HideView(); });
}

void GalleryViewHelper::ShowView() {
    _grid.View->ShowCanvas(_scene.TryGetObject<BottomPanelView>()->GetBottomHeight());
    _grid.View->ToggleParent(true);
    _grid.View->Visible = true;
}

void GalleryViewHelper::HideView() {
    if (!_grid.View) return;
    _grid.View->ToggleParent(false);
    _grid.View->Visible = false;
    _grid.View->HideCanvas();
    _rowRemover.KillRowRemoveAnimations();
    _grid.ClearRowViews();
}

void GalleryViewHelper::SetState(GalleryHelperState state) {
    _currentState = state;
    _grid.AllowScrolling(state == GalleryHelperState::Default);
}

void GalleryViewHelper::Tick() {
    if (!_grid.View) return;
    if (_currentState == GalleryHelperState::Default) {
        // A window made wider or narrower while the gallery is shown takes its new number of cards a row at once.
        if (_grid.View->FitColumns()) return RebuildRows();
        ScrollRect& scroll = *_grid.View->GalleryScrollRect;
        if (scroll.IsDragging() || scroll.IsHeld()) _progressScroll.Kill();
        // The grid is the player's own once they move it: a press of the button over it only stops the glide.
        // The wheel leaves no touch behind, only the grid elsewhere than the glide had put it.
        const bool isWheeled = _progressScroll && _glidedTo && !Approximately(_grid.ScrollOffset(), *_glidedTo);
        if (isWheeled) _progressScroll.Kill();
        if (scroll.IsDragging() || isWheeled) _framing.reset();
        FollowScrolling();
        if (!_isProgressChecked) KeepProgressInSight();
    } else if (_currentState == GalleryHelperState::NewLevelAnim && !_splash.IsShown() && !_reveal.Advance()) {
        SetState(GalleryHelperState::Default);
        UpdateGalleryView();
    }
    Shimmer();
}

void GalleryViewHelper::FollowScrolling() {
    ScrollRect& scroll = *_grid.View->GalleryScrollRect;
    const float speed = std::abs(scroll.Velocity.y);
    const bool isMoving = speed >= RestingSpeed;
    _grid.CanSendVisible = AnalyticsFacade::SendLevelViewAnalytics && speed < ReadingSpeed;
    if (!isMoving) scroll.StopMovement();

    // The wheel and a fast fling can cover more than the spare row between two timed tests.
    const float travelled = std::abs(_grid.ScrollOffset() - _grid.LastPos);
    _grid.NeedLoad |= speed > 0 || travelled > 0;
    _timeSinceCheck += Time::DeltaTime();
    const bool isDue = isMoving ? _timeSinceCheck > MovingCheckInterval || travelled > _grid.Layout().Step() / 2
                                : _grid.NeedLoad || _timeSinceCheck > RestingCheckInterval;
    if (!isDue) return;

    _timeSinceCheck = 0;
    _grid.NeedLoad = isMoving;
    _grid.LoadVisibleViews();
}

/// A picture left half done is not hidden under the play button that floats over the grid's foot, as the button may
/// offer another picture: once the visit's cards have loaded, the grid moves on just so far that the picture stands
/// clear above the button. The one that the player has just left, wherever it stands in the grid, is brought into sight
/// so, as the grid may come back where it stood before it was begun, or begun by the button. A grid that the player
/// moves first is left to them.
void GalleryViewHelper::KeepProgressInSight() {
    GalleryView& view = *_grid.View;
    ScrollRect& scroll = *view.GalleryScrollRect;
    // A lesson scrolls the grid to what it shows, and its hand must stay on it.
    if (scroll.IsDragging() || scroll.IsHeld() || scroll.Velocity.y != 0 || _tutorials.HasActiveSteps()) {
        _isProgressChecked = true;
        return;
    }
    // The lift is judged at the player's own place, once the grid has gone back from a won picture's card.
    if (_framing) return;
    bool isLoading = false;
    _grid.ForEachView([&](GalleryItemView& item) { isLoading |= item.Self().ActiveInHierarchy() && !item.LevelData; });
    if (isLoading) return;
    _isProgressChecked = true;

    const Rect viewport = ScreenSpace::RectOf(*view.ScrollRectTransform);
    const float unit = viewport.Height() > 0 ? view.ScrollRectTransform->Height() / viewport.Height() : 1;
    const Handle<Node> button = view.ShownPlayButton();
    const Rect covered = button ? ScreenSpace::RectOf(*button) : Rect::Between(viewport.Min, viewport.Min);
    const float clearance = covered.Height() * ProgressClearance;
    const float toLeft = MoveToLeftPicture();
    float rise = 0;
    if (button && toLeft == 0) {
        _grid.ForEachView([&](GalleryItemView& item) {
            if (!item.HasProgress || item.Completed || !item.Self().ActiveInHierarchy()) return;
            const Rect card = ScreenSpace::RectOf(item.Self());
            if (!card.Overlaps(covered) || card.Max().y > viewport.Max().y) return;
            // Never so far that the picture's top leaves the grid's view.
            rise = std::max(rise, std::min(covered.Max().y + clearance - card.Min.y, viewport.Max().y - card.Max().y));
        });
    }
    const float units = toLeft != 0 ? toLeft : rise * unit;
    if (units == 0) return;
    const float target = Clamp(_grid.ScrollOffset() + units, 0, _grid.MaxScrollOffset());
    _progressScroll = GlideTo(target, toLeft != 0 ? LevelScrollSeconds : ProgressScrollSeconds);
}

float GalleryViewHelper::MoveToLeftPicture() const {
    const PlayerModel& model = _playerData.Model();
    if (!model.LevelProgress.ContainsKey(_leftLevelId) || model.CompletedLevels.Contains(_leftLevelId)) return 0;
    const int row = RowOf(_leftLevelId);
    return row < 0 ? 0 : FramedOffset(row, _grid.ScrollOffset()) - _grid.ScrollOffset();
}

float GalleryViewHelper::FrameWonCard(float own) {
    const std::string& won = _winAnimation.CompletedLevelId();
    if (_winAnimation.CompletedLevelType() != LevelType::Main) return own;
    const int row = RowOf(won);
    if (row < 0) return own;
    const float framed = FramedOffset(row, own);
    if (!Approximately(framed, own)) _framing = Framing{.Own = own, .Framed = framed};
    return framed;
}

int GalleryViewHelper::RowOf(const std::string& levelId) const {
    if (levelId.empty()) return -1;
    const int position = _grid.Levels.FindIndex([&](const GalleryLevelInfo& level) { return level.Id == levelId; });
    const int columns = _grid.Layout().Columns;
    if (position < 0 || columns <= 0 || position / columns >= Rows().Count()) return -1;
    return position / columns;
}

float GalleryViewHelper::FramedOffset(int row, float offset) const {
    const GalleryLayout layout = _grid.Layout();
    const float top = Rows()[row].MinPos - offset;
    const float foot = top + layout.Cell.y;
    const float floor = CardFloor();
    float framed = offset;
    if (top < layout.Top) {
        framed = offset + top - layout.Top;
    } else if (foot > floor) {
        framed = offset + std::min(foot - floor, top - layout.Top);
    }
    return Clamp(framed, 0, _grid.MaxScrollOffset());
}

float GalleryViewHelper::CardFloor() const {
    const GalleryView& view = *_grid.View;
    const float height = view.ScrollRectTransform->Height();
    const Handle<Node> button = view.ShownPlayButton();
    const Rect viewport = ScreenSpace::RectOf(*view.ScrollRectTransform);
    if (!button || viewport.Height() <= 0) return height - Theme::ListFootFade;
    const Rect covered = ScreenSpace::RectOf(*button);
    return (viewport.Max().y - covered.Max().y - covered.Height() * ProgressClearance) * height / viewport.Height();
}

/// Once the won picture has landed, a grid moved only to show it goes back where the player had left it, so that the
/// wins of a sitting never carry it down the grid. It goes only if, once it has rested, the grid still stands where
/// it was framed: a lesson's hand or a move of the player's in the meantime, the wheel's too, keeps it where they put
/// it; under a finger, the grid goes back as the visit ends.
void GalleryViewHelper::ReturnToOwnPlace() {
    if (!_framing || !_grid.View) return;
    if (_tutorials.HasActiveSteps() || _progressScroll || !IsFramed()) {
        _framing.reset();
        return;
    }
    const ScrollRect& scroll = *_grid.View->GalleryScrollRect;
    if (scroll.IsDragging() || scroll.IsHeld()) return;
    _progressScroll = Tweens::Sequence(this)
                          .AppendInterval(WonCardRestSeconds)
                          .AppendCallback([this] {
                              if (IsFramed()) return _grid.View->GalleryScrollRect->StopMovement();
                              _framing.reset();
                              _progressScroll.Kill();
                          })
                          .Append(Glide(_framing->Own, LevelScrollSeconds))
                          .OnComplete(this,
                                      [this] {
                                          _framing.reset();
                                          _isGlidedBack = true;
                                      })
                          .SetLink(_visit);
}

bool GalleryViewHelper::IsFramed() const {
    return _framing && Approximately(_grid.ScrollOffset(), _framing->Framed);
}

Tween GalleryViewHelper::GlideTo(float offset, float seconds) {
    _progressScroll.Kill();
    _grid.View->GalleryScrollRect->StopMovement();
    return Glide(offset, seconds);
}

Tween GalleryViewHelper::Glide(float offset, float seconds) {
    _glidedTo.reset();
    return Tweens::To(
               this, [this] { return _grid.ScrollOffset(); },
               [this](float at) {
                   _grid.SetScrollOffset(at);
                   _glidedTo = _grid.ScrollOffset();
                   _grid.LoadVisibleViews();
               },
               offset, seconds)
        .SetLink(_visit);
}

void GalleryViewHelper::NoteLevelStarted(const LevelStartData& start) {
    _startedLevelId = start.Type == LevelType::Main ? start.LevelId : std::string();
}

void GalleryViewHelper::Shimmer() {
    _grid.ForEachView([this](GalleryItemView& view) {
        if (view.IsPremium()) view.SetMaterialAngle(_goldAnimAngle);
    });
    _goldAnimAngle = Repeat(_goldAnimAngle + ShimmersPerSecond * Time::DeltaTime(), 1);
}

const List<RowData>& GalleryViewHelper::Rows() const {
    return _grid.Rows;
}

Handle<GalleryItemView> GalleryViewHelper::FindItem(const std::string& levelId) const {
    Handle<GalleryItemView> found;
    _grid.ForEachView([&](GalleryItemView& view) {
        if (view.LevelData && view.LevelData->id == levelId) found = view;
    });
    return found;
}

Handle<GalleryItemView> GalleryViewHelper::CardAt(const std::string& levelId) const {
    const int position = _grid.Levels.FindIndex([&](const GalleryLevelInfo& level) { return level.Id == levelId; });
    const int columns = _grid.Layout().Columns;
    if (position < 0 || columns <= 0 || position / columns >= Rows().Count()) return nullptr;
    const List<Handle<GalleryItemView>>& views = Rows()[position / columns].Views;
    return position % columns < views.Count() ? views[position % columns] : nullptr;
}

std::optional<Vector2> GalleryViewHelper::WonCardSpot() const {
    if (_wonLevelId.empty() || !_grid.View) return std::nullopt;
    const int row = RowOf(_wonLevelId);
    if (row < 0) {
        // The picture finished its row, which has gone into the works tab with it.
        const auto bar = _scene.TryGetObject<BottomPanelView>();
        if (!_playerData.Model().RowedLevels.Contains(_wonLevelId) || !bar || !bar->MyWorksButton ||
            !bar->MyWorksButton->Self().ActiveInHierarchy())
            return std::nullopt;
        return ScreenSpace::CenterOf(bar->MyWorksButton->Self());
    }
    const GalleryView& view = *_grid.View;
    const Node& port = *view.ScrollRectTransform;
    const Rect viewport = ScreenSpace::RectOf(port);
    const float unit = port.Height() > 0 ? viewport.Height() / port.Height() : 1;
    const GalleryLayout layout = _grid.Layout();
    const Vector2 cell = layout.Cell * unit;
    const Handle<GalleryItemView> card = CardAt(_wonLevelId);
    Vector2 spot = viewport.Center();
    if (card && card->Self().ActiveInHierarchy()) {
        spot = ScreenSpace::CenterOf(card->Self());
    } else {
        // A row out of reach is far off: above the view when it comes before the offset, else below; in the card's
        // column, where the grid lays that column out.
        spot.y = Rows()[row].MaxPos < _grid.ScrollOffset() ? viewport.Max().y : viewport.Min.y;
        const int column = _grid.Levels.FindIndex([&](const GalleryLevelInfo& level) {
            return level.Id == _wonLevelId;
        }) % layout.Columns;
        spot.x = ScreenSpace::CenterOf(*view.GalleryContent).x +
                 (column - (layout.Columns - 1) / 2.f) * (layout.Cell.x + layout.Spacing.x) * unit;
    }
    // Within the view, above the play button that stands over the grid's foot: a card out of sight at its edge on
    // the card's side, where the card went as the grid moved; the width of a card in from the sides.
    float floor = viewport.Min.y;
    if (const Handle<Node> button = view.ShownPlayButton())
        floor = std::max(floor, ScreenSpace::RectOf(*button).Max().y);
    const float left = std::min(viewport.Min.x + cell.x / 2, viewport.Center().x);
    spot = {Clamp(spot.x, left, std::max(viewport.Max().x - cell.x / 2, left)),
            Clamp(spot.y, std::min(floor, viewport.Max().y), viewport.Max().y)};
    return spot;
}

Promise<> GalleryViewHelper::AtRest() {
    if (_currentState == GalleryHelperState::Default) return Promise<>::Resolved();
    return WaitUntil(_visit, [this] { return _currentState == GalleryHelperState::Default; });
}

Promise<> GalleryViewHelper::ProcessRemoveRows() {
    return _rowRemover.ProcessRemoveRows().While(_visit);
}

void GalleryViewHelper::UpdateGalleryView() {
    if (_currentState != GalleryHelperState::Default) {
        return Log::Error("UpdateGalleryView cannot be called from non default state");
    }
    if (GalleryRowsUtils::RowsEnabled(_playerData, _configs)) _rowRemover.RemoveRow();
    _rowRemover.KillRowRemoveAnimations();
    RebuildRows();
}

void GalleryViewHelper::RebuildRows() {
    _grid.ClearRowViews();
    _grid.InitViews();
    _grid.SetScrollOffset(Clamp(_grid.ScrollOffset(), 0, _grid.MaxScrollOffset()));
    ForceRefreshLoad();
}

void GalleryViewHelper::ForceRefreshLoad() {
    _grid.LoadVisibleViews();
}

/// Brings the level's row as near the middle of the viewport as the list's ends allow.
Promise<> GalleryViewHelper::ScrollToGalleryLevel(std::string levelId) {
    const int position = _grid.Levels.FindIndex([&](const GalleryLevelInfo& level) { return level.Id == levelId; });
    _progressScroll.Kill();
    _framing.reset();
    if (position < 0) co_return;
    const GalleryLayout layout = _grid.Layout();
    const float centred = Rows()[position / layout.Columns].MinPos - (layout.ViewportHeight - layout.Cell.y) / 2;
    const float target = Clamp(centred, 0, _grid.MaxScrollOffset());
    if (Approximately(target, _grid.ScrollOffset())) co_return;

    // The lesson goes on from a glide cut short by the end of the visit, as from one that has ended.
    co_await GlideTo(target, LevelScrollSeconds).WhenEnded();
}

/// The lesson on finished rows speaks of one in sight: the grid brings the nearest whole into view, unless one stands
/// so already.
void GalleryViewHelper::ShowFinishedRow() {
    if (!_grid.View || !_visit.IsAlive() || _currentState != GalleryHelperState::Default) return;
    const float from = _grid.ScrollOffset();
    std::optional<float> nearest;
    for (int row = 0; row < Rows().Count(); ++row) {
        if (!_rowRemover.IsFull(row)) continue;
        const float to = FramedOffset(row, from);
        if (!nearest || std::abs(to - from) < std::abs(*nearest - from)) nearest = to;
    }
    if (!nearest) return;
    // The lesson's move is the grid's place from now on, rather than the way back from a won picture's card.
    _progressScroll.Kill();
    _framing.reset();
    if (!Approximately(*nearest, from)) _progressScroll = GlideTo(*nearest, FinishedRowScrollSeconds);
}

void GalleryViewHelper::SortAndRebuildAndZoom() {
    _grid.View->ZoomToCurrentView();
}

void GalleryViewHelper::TryEnterLevel(Handle<GalleryItemView> view) {
    if (MetaGameInputBlocker::StateTransitionBlocked() || _popupMachine.IsOpen()) return;
    const auto start = New<LevelStartData>();
    start->LevelId = view->LevelData->id;
    start->StartSource = "gallery";
    start->CoinsPrice = view->CoinsPrice();
    _lastLevelId = start->LevelId;
    // The grid comes back where the card was tapped, even while it rests on a won picture's card.
    _framing.reset();
    _grid.LastPos = _grid.ScrollOffset();

    const PlayerModel& model = _playerData.Model();
    if (model.CompletedLevels.Contains(start->LevelId) && !model.LevelProgress.ContainsKey(start->LevelId)) {
        _levelRestart.Show(start, [this] { _lastLevelId.clear(); });
    } else {
        _levelStart.TryPlayLevel(start);
    }
}

void GalleryViewHelper::OnTicketsUpdate() {
    _grid.ForEachView([this](GalleryItemView& view) {
        if (!view.IsPremium()) return;
        view.ToggleAdIcon(view.CanAddPricedPanel());
        view.SetAdIcon(_playerData.HasTickets(), _configs.CurrencyConfig->TicketIcon, true);
    });
}

/// Once a visit, when a level that would cost an ad has been seen.
void GalleryViewHelper::ReportAdOpportunity() {
    if (_sentOpp || _playerData.HasTickets()) return;
    _sentOpp = Rows().Any([](const RowData& row) {
        return row.InVisibleRange && row.Views.Any([](const auto& view) { return view && view->CanAddPricedPanel(); });
    });
    if (_sentOpp) AnalyticsFacade::SendAdOpportunity();
}

}  // namespace Code
