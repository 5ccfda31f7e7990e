#include "ecs/features/gameinput/camera_systems.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "ecs/features/gameinput/booster_zoom_systems.h"
#include "ecs/level_context.h"
#include "ecs/rules/board_services.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/camera_utils.h"
#include "levels/rectangle_extensions.h"
#include "playerdata/model/level_progress.h"
#include "scripted/tutorials/board_under_overlay.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "shop/offers/offers_container_view.h"
#include "states/level/merge_state_machine.h"
#include "states/level/zoom_state.h"
#include "ui/widgets/camera_extensions.h"
#include "ui/widgets/ui_utils.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"

namespace Code {
namespace {

// Zoom is asked for in pixels of pinch.
constexpr float PixelsPerCameraSize = 50;
constexpr float PixelsPerWheelStep = 60;

Rect ScreenRectOf(const GameVariables& variables) {
    return RectangleExtensions::GetScreenRect(variables.CameraView->PictureCamera(), variables.SafeAreaBottom,
                                              variables.SafeAreaTop);
}

void MoveCamera(MetaCameraView& camera, Vector2 shift) {
    Node& node = camera.PictureCameraTransform();
    node.SetPosition(node.Position() + shift);
}

// The shortest move that brings the view back within the bounds.
Vector2 WayBack(const Rect& bounds, const Rect& view) {
    return glm::max(bounds.Min - view.Min, 0.0f) - glm::max(view.Max() - bounds.Max(), 0.0f);
}

// Once a level is over and the bars and their grounds have faded away, what they cover is neither seen nor read: the
// next board measures the bars as it starts, and starts on plain grounds.
bool IsHudGone(const LevelContext& level, const SceneObjectContainer& scene) {
    if (!level.isLevelOver()) return false;
    const auto grounds = scene.TryGetObject<GameplayGradientsView>();
    const auto bars = scene.TryGetObject<GameplayBarsView>();
    return (!grounds || grounds->CanvasGroup->Alpha == 0) && (!bars || bars->IsFadedOut());
}

// Amounts add up while they keep one direction.
void AskForZoom(InputContext& input, float amount) {
    const float waiting = input.hasZoomDelta() ? input.ZoomDelta() : 0;
    input.ReplaceZoomDelta(waiting * amount > 0 ? waiting + amount : amount);
}

}  // namespace

REGISTER_SERVICE(UpdateCameraOffsetsSystem);
REGISTER_SERVICE(CalculateInputRectsSystem);
REGISTER_SERVICE(DoubleTapZoomSystem);
REGISTER_SERVICE(GetZoomDeltaFromTouchSystem);
REGISTER_SERVICE(GetZoomDeltaFromScrollSystem);
REGISTER_SERVICE(ZoomFieldSystem);
REGISTER_SERVICE(MoveFieldOnTouchSystem);
REGISTER_SERVICE(StoreCameraPositionSystem);
REGISTER_SERVICE(ShowBoardUnderBarsSystem);

void UpdateCameraOffsetsSystem::Execute() {
    // Once the bars have gone, the camera is the win's: this frame lets go of any glide, and the next ones are not
    // asked.
    if (IsHudGone(_level, _scene)) {
        _due = false;
    } else {
        CameraRules::UpdateSafeAreas(_variables, _scene);
    }
    if (!_variables.CameraView) return;
    HoldSide();
    // While the game or the player moves the camera, that move has the view, and a glide already on its way stops; a
    // change of the bars meanwhile waits for it to end, as the game's own moves take the bars as they stood when the
    // move began.
    const bool free = _input.isInputAvailable() && !_input.hasCurrentTouchPosition() && !_input.hasZoomDelta() &&
                      !_input.isHintBoosterIsAnimating() && !_input.isGlobalHintBoosterAnimating() &&
                      !_input.isAnimatingBlockZones() && !_tutorials.HasActiveSteps() && !_overlay.Glides() &&
                      !_level.isLevelOver();
    if (!free) {
        _variables.FrameGlide.reset();
        _variables.FrameGlideSize.reset();
        // The player's touch or zoom takes the view from the magnet's side.
        if (Input::TouchCount() > 0 || _input.hasZoomDelta()) _variables.MagnetSideShown.reset();
        return;
    }
    Node& camera = _variables.CameraView->PictureCameraTransform();
    // The bars' edges, measured on the screen, wander by a pixel or so as the bars settle after a move; a row of icons
    // or the banner is far more.
    constexpr float Unchanged = 0.005f;
    // A button that comes up over the board's foot, as the quick solve's near the end, is no bar: its coming and
    // going leaves the view where it stands, and only the room that a drag may bring out from under it grows.
    // A window that changes its shape, as a resized one, shows more or fewer columns at the view's size: the board is
    // framed anew across as well.
    const float aspect = Screen::Size().x / Screen::Size().y;
    const bool reshaped = std::abs(aspect - _variables.FramedAspect) > Unchanged;
    const bool moved = reshaped || std::abs(_variables.SafeAreaTop - _variables.FramedSafeAreaTop) > Unchanged ||
                       std::abs(_variables.BarsSafeAreaBottom - _variables.FramedSafeAreaBottom) > Unchanged;
    // Only a view that stands where the game framed the board may change its size for the new bars.
    const auto standsFramed = [&] {
        constexpr float Unmoved = 0.02f;
        return _variables.FramedSize > 0 &&
               std::abs(_variables.CameraView->CameraSize() - _variables.FramedSize) <= Unmoved &&
               Length(camera.Position() - _variables.FramedPosition) <= Unmoved;
    };
    if (moved) {
        const float size = _variables.CameraView->CameraSize();
        const bool framed = standsFramed();
        const float top = _variables.FramedSafeAreaTop;
        const float bottom = _variables.FramedSafeAreaBottom;
        // Bars that come back as they stood before they last changed, as an offer's icons that leave again, bring a
        // view that the game framed back to where it stood then, the same way it went; not on a window that has since
        // changed its shape, where that framing cuts the columns elsewhere.
        const std::optional<GameVariables::BarsFraming> earlier =
            framed && !reshaped ? _variables.FramingBeforeBars : std::nullopt;
        const bool back = earlier && std::abs(_variables.SafeAreaTop - earlier->Top) <= Unchanged &&
                          std::abs(_variables.BarsSafeAreaBottom - earlier->Bottom) <= Unchanged;
        if (!framed || back || reshaped) {
            _variables.FramingBeforeBars.reset();
        } else if (!earlier) {
            _variables.FramingBeforeBars = GameVariables::BarsFraming{top, bottom, camera.Position(), size};
        }
        // The room bars took or gave is reckoned from where the view stood before they began to change, all of it, so
        // that bars coming one after another reach as far as they would have together.
        std::optional<CameraRules::FramedBetweenBars> framedBefore;
        if (framed && !reshaped && _variables.FramingBeforeBars) {
            const GameVariables::BarsFraming& before = *_variables.FramingBeforeBars;
            framedBefore = CameraRules::FramedBetweenBars{before.Position, before.Top, before.Bottom};
        }
        if (_variables.MagnetSideShown) _variables.HoldsSide = true;
        const float farthest = _variables.TouchableSize;
        const CameraPlacement target =
            _variables.MagnetSideShown
                ? MagnetViewClearOfQuickSolve(_board, _variables, _quickSolve, *_variables.MagnetSideShown)
            : back ? CameraPlacement{earlier->Position, earlier->Size}
            : framed
                ? CameraRules::ViewOnceBarsMove(_variables, {camera.Position(), size}, top, bottom, farthest, reshaped,
                                                framedBefore)
                : CameraPlacement{CameraRules::OnceBarsMove(_variables, camera.Position(), size, top, bottom), size};
        // A view that keeps its size keeps its place across; one drawn in or out frames the columns anew, as does the
        // magnet's, which keeps the columns at its sides cut between two.
        const bool resized = target.Size != size;
        const bool across = resized || back || reshaped || _variables.MagnetSideShown;
        _variables.FrameGlide = Vector2(across ? target.Position.x : camera.Position().x, target.Position.y);
        if (resized) _variables.FrameGlideSize = target.Size;
        if (_variables.MagnetSideShown) {
            _variables.SideHeldAt = *_variables.FrameGlide;
            _variables.SideHeldSize = target.Size;
        }
        if (framed) {
            _variables.FramedPosition = *_variables.FrameGlide;
            _variables.FramedSize = target.Size;
        }
        _variables.FramedSafeAreaTop = _variables.SafeAreaTop;
        _variables.FramedSafeAreaBottom = _variables.BarsSafeAreaBottom;
        _variables.FramedAspect = aspect;
    }
    if (!_variables.FrameGlide) {
        // A drag or a zoom that followed a ragged outline may leave the view on the empty cells past the tiles that it
        // then shows: once let go, it springs back onto them, and not under a finger that has just come down again.
        // Along a way that it holds the whole board, as drawn out, it comes to rest on the board's middle.
        if (Input::TouchCount() > 0) return;
        // A view rests as well between the bars as in the room kept for a button over the board's foot, where a drag
        // brought the tiles from under it: the button's coming moves no view, and one dragged clear of it stays.
        // One that stands where the game framed it may keep a little room past a whole end, which the framing left for
        // a cut between two rows at its other end.
        const float room = standsFramed() ? CameraRules::RoomPastEnd(_variables.CameraView->CameraSize()) : 0;
        const Vector2 between = CameraRules::RestingMove(_variables, CameraRules::ShownRect(_variables), room);
        const Vector2 beside = CameraRules::RestingMove(_variables, ScreenRectOf(_variables), room);
        Vector2 back = Length(beside) < Length(between) ? beside : between;
        // The magnet's view framed above the quick solve's button rests there before the button is up, too.
        if (_variables.MagnetSideShown && _variables.MagnetAboveQuickSolve) {
            const Vector2 above = CameraRules::RestingMove(
                _variables,
                RectangleExtensions::GetScreenRect(_variables.CameraView->PictureCamera(),
                                                   _variables.QuickSolveSafeAreaBottom, _variables.SafeAreaTop),
                room);
            if (Length(above) < Length(back)) back = above;
        }
        constexpr float Still = 0.01f;
        if (Length(back) <= Still) return;
        _variables.FrameGlide = camera.Position() + back;
        // A view that the game framed stays framed where it comes to rest, as on the board's middle across, so that
        // bars that change later frame it anew, rows and columns cut between two, rather than only move it.
        if (standsFramed()) _variables.FramedPosition = *_variables.FrameGlide;
    }
    constexpr float Pace = 8;
    constexpr float Close = 0.01f;
    const Vector2 target = *_variables.FrameGlide;
    const Vector2 way = target - camera.Position();
    MetaCameraView& view = *_variables.CameraView;
    const float sizeWay = _variables.FrameGlideSize ? *_variables.FrameGlideSize - view.CameraSize() : 0;
    if (Length(way) <= Close && std::abs(sizeWay) <= Close) {
        camera.SetPosition(target);
        if (_variables.FrameGlideSize) view.SetCameraSize(*_variables.FrameGlideSize);
        _variables.FrameGlide.reset();
        _variables.FrameGlideSize.reset();
    } else {
        const float share = std::min(1.0f, Time::DeltaTime() * Pace);
        camera.SetPosition(camera.Position() + way * share);
        view.SetCameraSize(view.CameraSize() + sizeWay * share);
    }
}

void UpdateCameraOffsetsSystem::HoldSide() {
    // The view holds the side that the magnet framed while it stands there, or glides there as the bars change.
    constexpr float Unmoved = 0.02f;
    const std::optional<Vector2>& held = _variables.SideHeldAt;
    const MetaCameraView& view = *_variables.CameraView;
    const bool there = held && std::abs(view.CameraSize() - _variables.SideHeldSize) <= Unmoved &&
                       Length(view.PictureCameraTransform().Position() - *held) <= Unmoved;
    const bool going = held && _variables.FrameGlide && Length(*_variables.FrameGlide - *held) <= Unmoved;
    _variables.HoldsSide = there || going;
    if (!_variables.HoldsSide) _variables.SideHeldAt.reset();
}

void CalculateInputRectsSystem::Execute() {
    if (!_variables.CameraView) return;
    _variables.ScreenRect = ScreenRectOf(_variables);
    CameraRules::UpdateImageRect(_variables, *_configs.FieldConfig);
}

void DoubleTapZoomSystem::React(const List<Handle<InputEntity>>&) {
    const Vector2 point = _input.PictureDoubleTap();
    _input.RemovePictureDoubleTap();
    if (_tutorials.HasActiveSteps()) return;

    const MetaCameraView& camera = *_input.CameraView();
    const Vector2 share = ScreenRectOf(_variables).Size / _variables.ImageRect.Size;
    // The player's own gestures may draw out to the whole picture, to see it and where its arrows go; what the game
    // does by itself keeps to play's farthest zoom.
    const float fittedSize = camera.CameraSize() / std::max(share.x, share.y);
    ZoomStatePayload zoom;
    if (camera.CameraSize() > (fittedSize + camera.PictureMinScale) / 2) {
        zoom.Position = camera.PictureCamera().ViewportToWorldPoint(point);
        zoom.Zoom = camera.PictureMinScale;
    } else {
        zoom.ZoomOut = true;
    }
    _states.Enter<ZoomState>(zoom);
}

void GetZoomDeltaFromTouchSystem::Execute() {
    if (_input.TouchCount() < 2) return;
    const float spread = _input.DoubleTouchDistance() - _input.DoubleTouchPreviousDistance();
    if (spread == 0) return;
    _input.isZoomed(true);
    AskForZoom(_input, spread);
}

void GetZoomDeltaFromScrollSystem::Execute() {
    if (Input::WheelDelta() == 0 || !_input.isInputAvailable() || _input.isExitViewVisible()) return;
    if (_tutorials.HasActiveSteps() || EventSystem::IsOverInterface(Input::PointerPosition())) return;
    if (_input.hasCurrentTouchPosition()) _input.isZoomed(true);
    if (_configs.GameConfig->UseZoomPointBetweenFingers) {
        const Camera& camera = _input.CameraView()->PictureCamera();
        _input.ReplaceTwoFingerMiddlePosition(camera.ScreenToWorldPoint(Input::PointerPosition()));
    }
    AskForZoom(_input, PixelsPerWheelStep * Input::WheelDelta());
}

void ZoomFieldSystem::Execute() {
    if (!CanZoom()) return;
    const float amount = _input.ZoomDelta();
    _input.RemoveZoomDelta();

    MetaCameraView& camera = *_input.CameraView();
    if (_input.hasTwoFingerMiddlePosition() && amount > 0) {
        const Vector2 way = _input.TwoFingerMiddlePosition() - camera.PictureCameraTransform().Position();
        MoveCamera(camera, Normalized(way) * CameraSpeed);
    }
    camera.SetCameraSize(std::max(camera.CameraSize() - amount / PixelsPerCameraSize, camera.PictureMinScale));
    Fit();
}

bool ZoomFieldSystem::CanZoom() const {
    return _input.hasZoomDelta() && !_tutorials.HasActiveSteps() &&
           (_input.isInputAvailable() || _input.isActiveCameraMovement()) && !_input.hasAllowedMove() &&
           !_level.isLevelOver();
}

void ZoomFieldSystem::Fit() {
    MetaCameraView& camera = *_input.CameraView();
    const Rect view = ScreenRectOf(_variables);
    // The same limits as a drag's, or a drag that stopped at the room left of the board would be pulled back.
    const Rect bounds = CameraRules::PanBounds(_variables);
    if (!RectangleExtensions::RectInsideRectangle(bounds, view)) {
        const auto [offset, size] = CameraUtils::GetPositionAndSize(bounds, view, camera.CameraSize());
        if (size != 0) camera.SetCameraSize(size);
        MoveCamera(camera, offset);
        // That is only close for the small steps of a pinch; a spin of the wheel can leave the view far outside.
        MoveCamera(camera, WayBack(bounds, ScreenRectOf(_variables)));
    }
    // Drawn out past the board's length, the view holds all of it, wherever a drag had left it.
    MoveCamera(camera, CameraRules::KeepBoardInView(_variables, ScreenRectOf(_variables)));
    _variables.ScreenRect = ScreenRectOf(_variables);
}

void MoveFieldOnTouchSystem::Execute() {
    if (!CanPan() || !IsDragging()) return;
    _input.isDragStarted(true);

    const Camera& camera = _input.CameraView()->PictureCamera();
    Vector2 shift{0, 0};
    if (!_input.isFirstPointerOverUi()) {
        shift = camera.ViewportToWorldPoint(_input.PreviousTouchPosition()) -
                camera.ViewportToWorldPoint(_input.CurrentTouchPosition());
    }
    const Rect bounds = CameraRules::PanBounds(_variables);
    const Rect wanted = RectangleExtensions::MoveCenter(_variables.ScreenRect, shift);
    if (!RectangleExtensions::RectInsideRectangle(bounds, wanted)) {
        shift += WayBack(bounds, wanted);
        // An empty zoom makes the next frame fit the view again.
        _input.ReplaceZoomDelta(0);
    }
    // A board that shows whole along a way is not dragged out of the view along it.
    const Vector2 back =
        CameraRules::KeepBoardInView(_variables, RectangleExtensions::MoveCenter(_variables.ScreenRect, shift));
    // A view that the game framed with a little room past a whole end is not pulled in as the drag begins: it moves
    // with the finger toward the tiles, and no farther out.
    const float standing = CameraRules::KeepBoardInView(_variables, _variables.ScreenRect).y;
    if (standing * back.y > 0) {
        shift.y = shift.y * standing > 0 ? shift.y : 0;
        shift.x += back.x;
    } else {
        shift += back;
    }
    MoveCamera(*_input.CameraView(), shift);
}

bool MoveFieldOnTouchSystem::CanPan() const {
    return _input.hasCurrentTouchPosition() && _input.hasPreviousTouchPosition() && _input.TouchCount() <= 1 &&
           !_tutorials.HasActiveSteps() && !_input.hasZoomDelta() && _input.isInputAvailable() &&
           !_level.isLevelOver() && !_input.isExitViewVisible();
}

bool MoveFieldOnTouchSystem::IsDragging() const {
    if (_input.isDragStarted()) return true;
    return _input.hasTouchStartPosition() && Distance(_input.TouchStartPosition(), _input.CurrentTouchPosition()) >=
                                                 CameraRules::DragThreshold(_input.CameraView()->PictureCamera());
}

void StoreCameraPositionSystem::Execute() {
    if (!_variables.CameraView || !_variables.LevelProgress) return;
    const Vector2 position = _variables.CameraView->PictureCameraTransform().Position();
    _variables.LevelProgress->CameraX = position.x;
    _variables.LevelProgress->CameraY = position.y;
    _variables.LevelProgress->CameraSize = _variables.CameraView->CameraSize();
}

void ShowBoardUnderBarsSystem::KeepTilesLeft() {
    List<Vector2Int>& rows = _variables.RowTilesLeft;
    List<Vector2Int>& columns = _variables.ColumnTilesLeft;
    const int count = _arrowsLeft.Count();
    if (count == _arrowsCounted && rows.Count() == _variables.RowTiles.Count() &&
        columns.Count() == _variables.ColumnTiles.Count())
        return;
    _arrowsCounted = count;
    const int width = _variables.ColumnTiles.Count();
    const int height = _variables.RowTiles.Count();
    rows.Clear();
    columns.Clear();
    for (int row = 0; row < height; ++row) rows.Add({width, 0});
    for (int column = 0; column < width; ++column) columns.Add({height, 0});
    for (const auto arrow : _arrowsLeft) {
        const Vector2Int cell = arrow->GridPosition();
        if (cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height) continue;
        rows[cell.y] = {std::min(rows[cell.y].x, cell.x), std::max(rows[cell.y].y, cell.x + 1)};
        columns[cell.x] = {std::min(columns[cell.x].x, cell.y), std::max(columns[cell.x].y, cell.y + 1)};
    }
}

void ShowBoardUnderBarsSystem::ClearInside(const List<int>& lines, const Rect& view, bool top, bool asked,
                                           List<Vector2>& clear) const {
    clear.Clear();
    if (!asked) return;
    const Camera& picture = _variables.CameraView->PictureCamera();
    const float end = top ? view.Max().y : view.Min.y;
    const float inward = top ? -1.0f : 1.0f;
    // A tile's face, short of the gap around it.
    constexpr float FaceHalf = 0.47f;
    for (int first = 0; first < lines.Count();) {
        int last = first;
        while (last + 1 < lines.Count() && lines[last + 1] == lines[last] + 1) ++last;
        // No deeper than a row, where the caret's middle stays near the end it points past.
        float inner = end + inward;
        for (const auto arrow : _arrowsLeft) {
            const Vector2Int cell = arrow->GridPosition();
            if (cell.x < lines[first] || cell.x > lines[last]) continue;
            const float middle = static_cast<float>(cell.y);
            // A face all past the end leaves the room as it is; one that reaches across it, as the view is drawn on,
            // leaves none.
            if ((middle + inward * FaceHalf - end) * inward <= 0) continue;
            float face = middle - inward * FaceHalf;
            if ((face - end) * inward < 0) face = end;
            if ((face - inner) * inward < 0) inner = face;
        }
        const float x = static_cast<float>(lines[first] + lines[last]) / 2;
        clear.Add({picture.WorldToScreenPoint({x, end}).y, picture.WorldToScreenPoint({x, inner}).y});
        first = last + 1;
    }
}

void ShowBoardUnderBarsSystem::Execute() {
    KeepTilesLeft();
    if (IsHudGone(_board.Level, _scene)) {
        // Nothing under the bars is seen again in this level, nor any line still to play counted.
        _due = false;
        return;
    }
    const auto grounds = _scene.TryGetObject<GameplayGradientsView>();
    if (!grounds || !_variables.CameraView) return;
    // A cell's height and width on the canvas.
    const float cell = MetaCameraView::CanvasHeight() / (2 * _variables.CameraView->CameraSize());
    // What the bars cut from view, not the room kept for a button over the board's foot, beside which tiles show.
    const Rect shown = CameraRules::ShownRect(_variables);
    const auto [top, bottom] = CameraRules::TilesPastEnds(_variables, shown);
    grounds->ShowBoardUnder(top, bottom, cell, Time::DeltaTime());
    const auto [left, right] = CameraRules::TilesPastSides(_variables, shown);
    // Once the view is still, the solid ground at a side that the board goes on past reaches the line between two
    // columns nearest the window's margin, where that lies near it: a view a little off that line, as a size that
    // must also cut the rows between two leaves it, shows neither a sliced column nor a sliver of the next one.
    const Vector2 position = _variables.CameraView->PictureCameraTransform().Position();
    const float size = _variables.CameraView->CameraSize();
    constexpr float Unmoved = 1e-4f;
    // A finger that rests on the board, as a tap, leaves it still.
    const bool still =
        Length(position - _lastPosition) < Unmoved && std::abs(size - _lastSize) < Unmoved && !_variables.FrameGlide;
    _lastPosition = position;
    _lastSize = size;
    Vector2 toLines{0, 0};
    if (still) {
        const float margin = CameraRules::SoftEdges(size).x;
        const auto nearestLine = [](float x) { return std::round(x - 0.5f) + 0.5f; };
        const float low = shown.Min.x + margin;
        const float high = shown.Max().x - margin;
        toLines = cell * Vector2(nearestLine(low) - low, high - nearestLine(high));
    }
    grounds->ShowBoardPastSides(left, right, cell, Time::DeltaTime(), toLines);
    // Where arrows still to play lie past an end, a caret there points on over each run of lines of tiles that hold
    // them, at its middle, once play has begun, after the opening's glide, and while no glide frames the board anew:
    // one for a side that the board goes on past all along, rather than a row of them beside every line. Below the
    // band of offers, one whose middle lies under a countdown stands beside it, over its own columns, where they reach
    // past it.
    const Camera& picture = _variables.CameraView->PictureCamera();
    const auto across = [&](const List<int>& lines, int axis, List<float>& along, List<Vector2>* reach = nullptr) {
        along.Clear();
        if (reach) reach->Clear();
        const auto onScreen = [&](float line) {
            Vector2 point{0, 0};
            point[axis] = line;
            return picture.WorldToScreenPoint(point)[axis];
        };
        for (int first = 0; first < lines.Count();) {
            int last = first;
            while (last + 1 < lines.Count() && lines[last + 1] == lines[last] + 1) ++last;
            along.Add(onScreen(static_cast<float>(lines[first] + lines[last]) / 2));
            // From the outer side of its first line's tiles to that of its last's.
            if (reach) {
                reach->Add({onScreen(static_cast<float>(lines[first]) - 0.5f),
                            onScreen(static_cast<float>(lines[last]) + 0.5f)});
            }
            first = last + 1;
        }
    };
    CameraRules::LinesPastView(_variables, shown, 1, _columns);
    CameraRules::LinesPastView(_variables, shown, 0, _rows);
    LinesAlongEdges& lines = _lines;
    across(_columns.High, 0, lines.Top, &_topReach);
    across(_columns.Low, 0, lines.Bottom, &_bottomReach);
    across(_rows.Low, 1, lines.Left);
    across(_rows.High, 1, lines.Right);
    const bool settled = _board.IsInGameplay() && !_variables.FrameGlide;
    // The carets at the top keep off the timers of the offers' icons, which stand right on the ground's end there.
    const auto bars = _scene.TryGetObject<GameplayBarsView>();
    _timers.Clear();
    if (bars && lines.Top.Count() > 0) bars->OffersParent->ScreenTimerSpans(_timers);
    // Where the icons stand in a band below the bars, the band's end marks the columns, and the bars' ground's end
    // above it, hidden by it but where it shows between the icons, none.
    const bool band = bars && bars->OffersParent->ScreenBandFoot() < static_cast<float>(Screen::Size().y);
    // The carets at the foot keep off an armed booster's card that reaches up to the ground's end there.
    const auto boosters = _scene.TryGetObject<BoostersView>();
    _cards.Clear();
    if (boosters && lines.Bottom.Count() > 0) boosters->ScreenSpansOnGroundEnd(_cards);
    // What the arrows of each run leave free inside the end, for a caret that finds no room beside what stands there.
    ClearInside(_columns.High, shown, true, _timers.Count() > 0, _topClear);
    ClearInside(_columns.Low, shown, false, _cards.Count() > 0, _bottomClear);
    grounds->MarkLinesPast(lines, settled, cell, Time::DeltaTime(), _timers, band, _cards, _bottomReach, _bottomClear);
    if (bars) {
        bars->ShowBoardUnder(grounds->TopUnder(), cell, grounds->TopMarked(), lines.Top, _topReach, _topClear);
    }
}

}  // namespace Code
