#include <algorithm>
#include <climits>

#include "content/configs/game_config.h"
#include "ecs/rules/camera_rules.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "foundation/utils/camera_utils.h"
#include "levels/data/lines_gameplay_data.h"
#include "levels/lines/fat_arrows_code.h"
#include "levels/lines/fat_arrows_utils.h"
#include "levels/rectangle_extensions.h"
#include "views/level/board/meta_camera_view.h"

namespace Code::FatArrowsCameraUtils {
namespace {

/// The reference screen that the camera offsets are measured on.
constexpr float ReferenceHeight = 2436;
constexpr float ZoomPerPixel = 1.0f / 50;
/// The wheel of a desktop stands in for a pinch of that many pixels a step.
constexpr float PixelsPerWheelStep = 60;

Camera& CameraOf(const FatArrowsContext& context) {
    return context.MetaCameraView->PictureCamera();
}

Node& CameraNode(const FatArrowsContext& context) {
    return context.MetaCameraView->PictureCameraTransform();
}

Vector2 ToWorld(const FatArrowsContext& context, Vector2 viewport) {
    return CameraOf(context).ViewportToWorldPoint(viewport);
}

bool IsTouchOverGui(Vector2 screenPosition) {
    return EventSystem::IsOverInterface(screenPosition);
}

bool IsOngoing(const FatArrowsContext& context) {
    return context.CurrentTouchPosition && !context.TouchEndPosition;
}

bool Fits(const FatArrowsContext& context, const Rect& rect) {
    return RectangleExtensions::RectInsideRectangle(context.LevelImageRect, rect);
}

/// How far a rect that moved by `offset` may go, pushed back by what it would overflow.
Vector2 PushBack(const FatArrowsContext& context, const Rect& moved) {
    const Rect& bounds = context.LevelImageRect;
    return {std::max(bounds.Min.x - moved.Min.x, 0.0f) - std::max(moved.Max().x - bounds.Max().x, 0.0f),
            std::max(bounds.Min.y - moved.Min.y, 0.0f) - std::max(moved.Max().y - bounds.Max().y, 0.0f)};
}

void MoveCamera(const FatArrowsContext& context, Vector2 offset) {
    Node& camera = CameraNode(context);
    camera.SetPosition(camera.Position() + offset);
}

void EndTouch(FatArrowsContext& context) {
    context.TouchEndPosition = context.CurrentTouchPosition;
    context.TouchCount = 0;
    context.CurrentTouchPosition.reset();
    context.PreviousTouchPosition.reset();
    context.TwoFingerMiddlePosition.reset();
    context.HadTwoTouches = false;
}

void SampleTouches(FatArrowsContext& context) {
    if (Input::TouchCount() > 0) {
        const Vector2 screen = Input::GetTouch(0).Position;
        if (!IsOngoing(context)) context.IsFirstPointerOverUi = IsTouchOverGui(screen);
        context.IsValidTouch = !context.IsFirstPointerOverUi || context.NeedToClickTutorialArrow;
        const Vector2 viewport = CameraOf(context).ScreenToViewportPoint(screen);
        if (!context.TouchStartPosition) context.TouchStartPosition = viewport;
        context.TouchCount = Input::TouchCount();
        if (Input::TouchCount() >= 2) {
            context.HadTwoTouches = true;
            const Vector2 second = Input::GetTouch(1).Position;
            const float distance = glm::length(second - screen);
            if (context.GameConfig && context.GameConfig->UseZoomPointBetweenFingers) {
                context.TwoFingerMiddlePosition = (screen + second) / 2.0f;
            }
            context.DoubleTouchPreviousDistance = context.DoubleTouchDistance.value_or(distance);
            context.DoubleTouchDistance = distance;
        } else if (context.DoubleTouchDistance) {
            // The finger that stays may not be the one that was followed: start it afresh, so the camera stays put.
            context.DoubleTouchDistance.reset();
            context.DoubleTouchPreviousDistance.reset();
            context.CurrentTouchPosition = viewport;
        }
        context.PreviousTouchPosition = context.CurrentTouchPosition.value_or(viewport);
        context.CurrentTouchPosition = viewport;
        context.CurrentScreenPosition = screen;
    } else if (IsOngoing(context)) {
        context.IsLastPointerOverUi = IsTouchOverGui(context.CurrentScreenPosition);
        context.IsValidTouch = context.IsValidTouch &&
                               (!context.IsLastPointerOverUi || context.NeedToClickTutorialArrow) &&
                               !context.IsZoomed && !context.HadTwoTouches;
        EndTouch(context);
    }
}

void DetectTap(FatArrowsContext& context) {
    if (!context.TouchEndPosition || !context.TouchStartPosition || !context.IsValidTouch || context.IsDragStarted) {
        return;
    }
    const Vector2 start = ToWorld(context, *context.TouchStartPosition);
    const Vector2 end = ToWorld(context, *context.TouchEndPosition);
    const bool sameCell = RoundToInt(start.x) == RoundToInt(end.x) && RoundToInt(start.y) == RoundToInt(end.y);
    if (!sameCell || !RectangleExtensions::IsInRectangle(context.ScreenRect, end)) return;
    if (context.ClickCount < static_cast<int>(context.Clicks.size())) context.Clicks[context.ClickCount++] = end;
}

void Pinch(FatArrowsContext& context) {
    if (context.TouchCount < 2 || !context.DoubleTouchDistance || !context.DoubleTouchPreviousDistance) return;
    const float diff = *context.DoubleTouchPreviousDistance - *context.DoubleTouchDistance;
    if (std::abs(diff) < 8 * std::numeric_limits<float>::denorm_min()) return;
    context.IsZoomed = true;
    const float pending = context.ZoomDelta.value_or(0);
    const bool sameWay = pending == 0 || (pending > 0) == (-diff > 0);
    context.ZoomDelta = (sameWay ? pending : 0) - diff;
}

void Wheel(FatArrowsContext& context) {
    const Vector2 pointer = Input::PointerPosition();
    if (Input::WheelDelta() == 0 || !context.IsInputAvailable || context.WaitingForGameLost ||
        IsTouchOverGui(pointer)) {
        return;
    }
    context.ZoomDelta = context.ZoomDelta.value_or(0) + PixelsPerWheelStep * Input::WheelDelta();
    if (!context.CurrentTouchPosition) context.TwoFingerMiddlePosition = pointer;
}

void Zoom(FatArrowsContext& context) {
    if (!context.ZoomDelta) return;
    const float delta = *std::exchange(context.ZoomDelta, std::nullopt);
    // The lesson's hand points at a piece where it stands on the screen: the board holds still under it.
    if (context.NeedToClickTutorialArrow) return;
    Camera& camera = CameraOf(context);
    const float size =
        std::min(std::max(camera.OrthographicSize - delta * ZoomPerPixel, context.MinCamScale), context.MaxCamScale);
    context.SettleAfterMove = true;
    context.FrameGlide.reset();
    if (context.TwoFingerMiddlePosition) {
        const Vector2 before = camera.ScreenToWorldPoint(*context.TwoFingerMiddlePosition);
        camera.OrthographicSize = size;
        const Vector2 after = camera.ScreenToWorldPoint(*context.TwoFingerMiddlePosition);
        MoveCamera(context, before - after);
    } else {
        camera.OrthographicSize = size;
    }
    const Rect visible = GetScreenRect(context);
    if (Fits(context, visible)) {
        context.ScreenRect = visible;
        return;
    }
    const CameraUtils::CameraFit fit = CameraUtils::GetPositionAndSize(context.LevelImageRect, visible, size);
    if (fit.NewSize != 0) camera.OrthographicSize = fit.NewSize;
    if (glm::dot(fit.Offset, fit.Offset) >= 1e-10f) MoveCamera(context, fit.Offset);
}

void DragOrGlide(FatArrowsContext& context, float deltaTime) {
    const bool dragging = context.CurrentTouchPosition && context.PreviousTouchPosition && context.TouchCount == 1;
    if (!dragging && context.TouchLastFrame && context.IsDragStarted) {
        const float length = glm::length(context.SmoothedVelocity);
        const float speed =
            std::clamp(length, context.FatArrowsConfig->InertiaMinSpeed, context.FatArrowsConfig->InertiaMaxSpeed);
        context.InertiaVelocity = length <= 1e-5f ? Vector2{0, 0} : context.SmoothedVelocity / length * speed;
        context.IsDragStarted = false;
        context.IsInertiaActive = speed > context.FatArrowsConfig->InertiaMinSpeed;
        context.SmoothedVelocity = {0, 0};
    }
    context.TouchLastFrame = dragging;

    if (dragging) {
        context.IsInertiaActive = false;
        context.InertiaVelocity = context.SmoothedVelocity = {0, 0};
        if (!context.IsInputAvailable || context.WaitingForGameLost || context.NeedToClickTutorialArrow) return;
        const Vector2 delta = context.IsFirstPointerOverUi ? Vector2{0, 0}
                                                           : ToWorld(context, *context.CurrentTouchPosition) -
                                                                 ToWorld(context, *context.PreviousTouchPosition);
        context.SmoothedVelocity = deltaTime > 0 ? delta / deltaTime : Vector2{0, 0};
        const bool farEnough =
            glm::length(*context.CurrentTouchPosition - *context.TouchStartPosition) >= context.TargetMovement;
        if (!context.IsDragStarted && !farEnough) return;
        context.IsDragStarted = true;
        context.SettleAfterMove = true;
        const Rect moved = RectangleExtensions::MoveCenter(context.ScreenRect, -delta);
        MoveCamera(context, Fits(context, moved) ? -delta : -delta + PushBack(context, moved));
        return;
    }

    if (!context.IsInertiaActive) return;
    context.InertiaVelocity *= std::pow(context.FatArrowsConfig->InertiaDamping, deltaTime * 60);
    if (glm::length(context.InertiaVelocity) < context.FatArrowsConfig->InertiaMinSpeed) {
        context.IsInertiaActive = false;
        context.InertiaVelocity = {0, 0};
        return;
    }
    const Vector2 offset = -context.InertiaVelocity * deltaTime;
    const Rect moved = RectangleExtensions::MoveCenter(context.ScreenRect, offset);
    if (Fits(context, moved)) return MoveCamera(context, offset);
    const Vector2 back = PushBack(context, moved);
    if (back.x != 0) context.InertiaVelocity.x = 0;
    if (back.y != 0) context.InertiaVelocity.y = 0;
    MoveCamera(context, offset + back);
}

// How far the view should move across so that a side that the board goes on past falls on the line between two
// columns at the soft edge there; where it goes on past both, and the view is not a whole number of columns wide, both
// sides stand as far off their nearest lines, which the solid ground at the sides then meets.
float OntoColumnLine(const FatArrowsContext& context, const Rect& view, float size) {
    constexpr float Tolerance = 1e-3f;
    const float pitch = FatArrowsUtils::CellPositionSize.x;
    const float margin = context.SideSoftEdge * size;
    const auto toLine = [pitch](float x) { return (std::round(x / pitch - 0.5f) + 0.5f) * pitch - x; };
    const float low = view.Min.x + margin;
    const float high = view.Max().x - margin;
    const Rect& board = context.LevelRect;
    const bool pastLow = board.Min.x < low - Tolerance;
    const bool pastHigh = board.Max().x > high + Tolerance;
    if (!pastLow || !pastHigh) return pastLow ? toLine(low) : pastHigh ? toLine(high) : 0;
    const float onLow = toLine(low);
    float onHigh = toLine(high);
    if (onHigh - onLow > pitch / 2) onHigh -= pitch;
    if (onLow - onHigh > pitch / 2) onHigh += pitch;
    return (onLow + onHigh) / 2;
}

// How far a view should move to rest: along a way that it holds the whole board, onto the board's middle; along one
// that the board goes on past, so that the board's outer lines stand no farther in than the soft edges there, as a
// drag past the board's end leaves empty ground in view; across a board that goes on past a side, by less than half a
// column to cut it between two.
Vector2 ToRest(const FatArrowsContext& context, const Rect& view, float size) {
    const Rect& board = context.LevelRect;
    // Up, the board is whole only clear of the grounds' soft ends: one that reaches into them fills the part between
    // them, rather than stand centred with a row faded at either end.
    const Vector2 soft{context.SideSoftEdge * size, context.EndSoftEdge * size};
    const Vector2 clear{view.Size.x, view.Size.y - 2 * soft.y};
    // The lines round the board's outer cells, inside the rect that its sprites take.
    const Vector2 inset = (FatArrowsUtils::ArrowSpriteSize - FatArrowsUtils::CellPositionSize) / 2.0f;
    const Vector2 linesLow = board.Min + inset;
    const Vector2 linesHigh = board.Max() - inset;
    Vector2 way{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (clear[axis] >= linesHigh[axis] - linesLow[axis]) {
            way[axis] = board.Center()[axis] - view.Center()[axis];
            continue;
        }
        // Else the part between the soft edges stays on the board.
        const float low = view.Min[axis] + soft[axis];
        const float high = view.Max()[axis] - soft[axis];
        way[axis] = std::max(linesLow[axis] - low, 0.0f) + std::min(linesHigh[axis] - high, 0.0f);
    }
    if (view.Size.x < board.Size.x && way.x == 0) way.x = OntoColumnLine(context, view, size);
    // A board that fits the window across only with its outer columns under the soft edges at the sides would stand
    // flush with both of the window's sides, as at the hint's zoom: it stands cut at one side instead, between two
    // columns at the soft edge there, its other side clear of the soft edge by what the columns leave over. That side
    // is the one the view leans to, where the hint's arrow lies.
    const float across = linesHigh.x - linesLow.x;
    const float between = view.Size.x - 2 * soft.x;
    constexpr float Tolerance = 1e-3f;
    if (across > between + Tolerance && across <= view.Size.x + Tolerance) {
        const float pitch = FatArrowsUtils::CellPositionSize.x;
        const float shown = std::floor(between / pitch + Tolerance) * pitch;
        const float over = between - shown;
        way.x = view.Center().x <= board.Center().x ? linesLow.x - over - (view.Min.x + soft.x)
                                                    : linesHigh.x + over - (view.Max().x - soft.x);
    }
    return way;
}

// Along a way that the view holds the whole board, as drawn out, it glides onto the board's middle once let go, rather
// than stay where the pinch or a drag left it, with the board off to a side and cut at the window's edge; past the
// board's end it springs back to it; across a board that goes on past a side, it glides by less than half a column to
// cut it between two, as it opened, rather than through a column's tiles. Only after such a move: the opening places
// the board clear of the offers' row and the lesson's note, and it stays there.
void Settle(FatArrowsContext& context, float deltaTime) {
    // Nor under the lesson's hand, which points at a piece where it stands on the screen.
    if (!context.SettleAfterMove || !context.IsInputAvailable || context.WaitingForGameLost ||
        context.NeedToClickTutorialArrow || IsOngoing(context) || context.IsInertiaActive || Input::TouchCount() > 0)
        return;
    const Vector2 way = ToRest(context, GetScreenRect(context), context.MetaCameraView->CameraSize());
    constexpr float Pace = 8;
    constexpr float Close = 0.01f;
    if (glm::length(way) <= Close) context.SettleAfterMove = false;
    MoveCamera(context, glm::length(way) <= Close ? way : way * std::min(1.0f, deltaTime * Pace));
}

// A view framed anew for the grounds glides there, drawn in or out with its move, unless a touch takes it.
void GlideToFrame(FatArrowsContext& context, float deltaTime) {
    if (!context.FrameGlide) return;
    if (IsOngoing(context) || Input::TouchCount() > 0 || context.IsInertiaActive) {
        context.FrameGlide.reset();
        return;
    }
    if (!context.IsInputAvailable || context.WaitingForGameLost) return;
    MetaCameraView& view = *context.MetaCameraView;
    Node& camera = CameraNode(context);
    const Vector2 way = *context.FrameGlide - camera.Position();
    const float sizeWay = context.FrameGlideSize - view.CameraSize();
    constexpr float Pace = 8;
    constexpr float Close = 0.01f;
    if (glm::length(way) <= Close && std::abs(sizeWay) <= Close) {
        camera.SetPosition(*context.FrameGlide);
        view.SetCameraSize(context.FrameGlideSize);
        context.FrameGlide.reset();
        return;
    }
    const float share = std::min(1.0f, deltaTime * Pace);
    camera.SetPosition(camera.Position() + way * share);
    view.SetCameraSize(view.CameraSize() + sizeWay * share);
}

}  // namespace

void SetIngameCameraClipping(FatArrowsContext& context) {
    // The view ends where the grounds under the bars end, so that a line between two rows there is a line of the
    // view; the offsets stand in for them only before they are known.
    context.DeviceSafeAreaPercentTop =
        context.GroundTop > 0 ? context.GroundTop : context.FatArrowsConfig->CameraTopOffset / ReferenceHeight;
    context.DeviceSafeAreaPercentBottom =
        context.GroundBottom > 0 ? context.GroundBottom : context.FatArrowsConfig->CameraBottomOffset / ReferenceHeight;
}

Rect GetScreenRect(const FatArrowsContext& context) {
    if (!context.MetaCameraView) return {};
    return RectangleExtensions::GetScreenRect(CameraOf(context), context.DeviceSafeAreaPercentBottom,
                                              context.DeviceSafeAreaPercentTop);
}

namespace {

// What a drag keeps a view of that extent in: the board, and as much room past it as the view, or the widest view.
Rect BoundsFor(const FatArrowsContext& context, const Rect& view) {
    const bool largerThanWidest =
        view.Size.x > context.MaxScreenRect.Size.x || view.Size.y > context.MaxScreenRect.Size.y;
    const Vector2 extra = largerThanWidest ? context.MaxScreenRect.Size : view.Size;
    return Rect::Around(context.LevelRect.Center(), context.LevelRect.Size + extra);
}

}  // namespace

void CalculateRects(FatArrowsContext& context) {
    SetIngameCameraClipping(context);
    context.ScreenRect = GetScreenRect(context);
    context.LevelImageRect = BoundsFor(context, context.ScreenRect);
}

Vector2 WithinBounds(const FatArrowsContext& context, Vector2 position, float size) {
    if (!context.MetaCameraView) return position;
    // The view between the bars that the camera would have there, at that size.
    const Rect view = ViewAt(context, position, size);
    const Rect bounds = BoundsFor(context, view);
    return position + glm::max(bounds.Min - view.Min, 0.0f) - glm::max(view.Max() - bounds.Max(), 0.0f);
}

Rect ViewAt(const FatArrowsContext& context, Vector2 position, float size) {
    // The camera's aspect is the window's.
    const float aspect = Screen::Size().x / Screen::Size().y;
    return Rect::Between(position + Vector2(-aspect, 2 * context.DeviceSafeAreaPercentBottom - 1) * size,
                         position + Vector2(aspect, 1 - 2 * context.DeviceSafeAreaPercentTop) * size);
}

Vector2 AtRest(const FatArrowsContext& context, Vector2 position, float size) {
    return position + ToRest(context, ViewAt(context, position, size), size);
}

namespace {

// How many arrows still to play have a cell within those columns and rows.
int ArrowsShown(const Lines::LinesGameplayData& board, const List<bool>& played, Vector2Int first, Vector2Int count) {
    int shown = 0;
    for (int arrow = 0; arrow < board.ArrowCount; ++arrow) {
        if (arrow < played.Count() && played[arrow]) continue;
        const int from = board.ElementOffsets[arrow];
        bool shows = false;
        for (int k = from; k < from + board.ArrowLengths[arrow] && !shows; ++k) {
            const Lines::v2int cell = board.Positions[k];
            shows = cell.x >= first.x && cell.x < first.x + count.x && cell.y >= first.y && cell.y < first.y + count.y;
        }
        shown += shows;
    }
    return shown;
}

}  // namespace

std::optional<OpeningView> CutOpening(const Lines::LinesGameplayData& board, const List<bool>& played,
                                      const OpeningRoom& room, float size) {
    const Vector2 pitch = FatArrowsUtils::CellPositionSize;
    const Vector2 soft = room.Soft;
    // The clear part of a view, per unit of its size, between the soft edges at the sides and the grounds' ends.
    const Vector2 clear{2 * (room.Aspect - soft.x), 2 * (1 - room.Top - room.Bottom - soft.y)};
    if (clear.x <= 0 || clear.y <= 0 || board.Positions.IsEmpty()) return std::nullopt;
    Vector2Int low{board.Positions[0].x, board.Positions[0].y};
    Vector2Int high = low;
    for (const Lines::v2int cell : board.Positions) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    const Vector2Int span = high - low + Vector2Int(1, 1);
    // The lines that show whole in a view of that size, along a way.
    const auto wholeLines = [&](float at, int axis) {
        return static_cast<int>(std::floor(at * clear[axis] / pitch[axis] + 1e-3f));
    };
    // As many columns as show whole at that size; a board that goes on past the sides is drawn a little nearer, just
    // as wide as those columns between the soft edges, so that the view ends on the lines beside them.
    int columns = std::clamp(wholeLines(size, 0), 1, span.x);
    if (columns < span.x) size = static_cast<float>(columns) * pitch.x / clear.x;
    // A board that all but fits up stands whole between the grounds, drawn a little farther out, as a whole board opens
    // while its cells stay near enough to be touched; cut at the sides, it then shows the nearest whole number of
    // columns, the sides' solid ground meeting the lines beside them within its give.
    // Where those come to all of the board's columns, it is drawn out to show them whole too, if it may be.
    const float farthest = size / LeastWholeShare;
    const float wholeUp = static_cast<float>(span.y) * pitch.y / clear.y;
    if (wholeLines(size, 1) < span.y && wholeUp <= farthest) {
        float drawn = wholeUp;
        int across = columns;
        if (columns < span.x) {
            across = std::clamp(static_cast<int>(std::lround(drawn * clear.x / pitch.x)), 1, span.x);
            if (across == span.x) drawn = std::max(drawn, static_cast<float>(span.x) * pitch.x / clear.x);
        }
        if (drawn <= farthest) {
            size = drawn;
            columns = across;
        }
    }
    const bool tall = wholeLines(size, 1) < span.y;
    const int rows = tall ? std::max(1, wholeLines(size, 1)) : span.y;
    // A board that goes on past the top or the foot is drawn a little nearer again, just as tall as those rows between
    // the grounds' soft ends, so that the view ends on the lines above and below them, as the grounds there cannot
    // move. Across, a board cut at the sides then shows the nearest whole number of columns, the sides' solid ground
    // meeting the lines beside them within its give; one that shows whole across stays so, ending on a line at a cut
    // end only.
    bool rowsWhole = false;
    if (tall) {
        const float nearer = static_cast<float>(rows) * pitch.y / clear.y;
        const float across = nearer * clear.x / pitch.x;
        if (columns < span.x) {
            columns = std::clamp(static_cast<int>(std::lround(across)), 1, span.x);
            size = nearer;
            rowsWhole = true;
        } else if (across >= static_cast<float>(span.x) - 1e-3f) {
            size = nearer;
            rowsWhole = true;
        }
    }
    const Vector2Int count{columns, rows};
    // Where the most arrows still to play show, and of those the nearest the board's middle.
    Vector2Int best = low;
    int bestShown = -1;
    int bestOff = INT_MAX;
    for (int x = low.x; x + count.x - 1 <= high.x; ++x) {
        for (int y = low.y; y + count.y - 1 <= high.y; ++y) {
            // Twice how far the view's middle stands off the board's, in lines.
            const int off =
                std::abs(2 * x + count.x - low.x - high.x - 1) + std::abs(2 * y + count.y - low.y - high.y - 1);
            const int shown = ArrowsShown(board, played, {x, y}, count);
            if (shown < bestShown || (shown == bestShown && off >= bestOff)) continue;
            best = Vector2Int(x, y);
            bestShown = shown;
            bestOff = off;
        }
    }
    OpeningView view{size, {0, 0}};
    view.Position.x = (static_cast<float>(best.x) - 0.5f + static_cast<float>(columns) / 2) * pitch.x;
    // The line below the lowest row in view at the ground's soft end, or, where the board goes on past the top alone
    // and the rows do not fill the view, the line above the highest; or the board on the middle of the room.
    const float foot = (static_cast<float>(best.y) - 0.5f) * pitch.y + size * (1 - 2 * room.Bottom - soft.y);
    const float head = (static_cast<float>(best.y + count.y) - 0.5f) * pitch.y - size * (1 - 2 * room.Top - soft.y);
    const bool topAlone = !rowsWhole && best.y == low.y;
    view.Position.y = !tall      ? static_cast<float>(low.y + high.y) / 2 * pitch.y + size * (room.Top - room.Bottom)
                      : topAlone ? head
                                 : foot;
    return view;
}

void ProcessInput(FatArrowsContext& context, float deltaTime) {
    CalculateRects(context);
    if (context.IsInputAvailable && !context.WaitingForGameLost) {
        SampleTouches(context);
    } else if (Input::TouchCount() == 0 && IsOngoing(context)) {
        // The finger lifted while touches were blocked, as from the hint's button that blocked them: the touch ends
        // with no tap, or the next one would carry it on and be lost.
        context.IsValidTouch = false;
        EndTouch(context);
    }
    DetectTap(context);
    Pinch(context);
    Wheel(context);
    Zoom(context);
    if (!context.CurrentTouchPosition) context.TwoFingerMiddlePosition.reset();
    DragOrGlide(context, deltaTime);
    GlideToFrame(context, deltaTime);
    if (!context.FrameGlide) Settle(context, deltaTime);
}

void ResetTouch(FatArrowsContext& context) {
    if (context.CurrentTouchPosition) return;
    context.DoubleTouchDistance.reset();
    context.DoubleTouchPreviousDistance.reset();
    context.IsDragStarted = false;
    context.IsFirstPointerOverUi = false;
    context.IsLastPointerOverUi = false;
    context.IsZoomed = false;
    context.TouchEndPosition.reset();
    context.IsValidTouch = false;
    context.TouchStartPosition.reset();
}

}  // namespace Code::FatArrowsCameraUtils
