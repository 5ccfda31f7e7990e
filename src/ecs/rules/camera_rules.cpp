#include "ecs/rules/camera_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <tuple>

#include "content/configs/merge_field_config.h"
#include "ecs/rules/game_variables.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/rectangle_extensions.h"
#include "shop/offers/offers_container_view.h"
#include "ui/widgets/camera_extensions.h"
#include "ui/widgets/ui_utils.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/hud_metrics.h"

namespace Code::CameraRules {

namespace {

// A share of the window's height measured on the screen, to a hundred-thousandth of it: a frame's layout may place
// the same ground a few millionths of a pixel off the last, which must not tip the view that the rules weigh for it.
float Steady(float share) {
    constexpr float Steps = 1e5f;
    return std::round(share * Steps) / Steps;
}

}  // namespace

void UpdateSafeAreas(GameVariables& variables, const SceneObjectContainer& scene) {
    if (const auto bar = scene.TryGetObject<BoostersView>()) {
        UiUtils::SetIngameCameraClipping(*bar->Panel, *bar->ButtonRow, variables);
        // The view lies between the solid grounds under the bars, which reach past them. Measured on the screen, as a
        // canvas taller than the reference phone's makes the bars a smaller share of it.
        if (const auto grounds = scene.TryGetObject<GameplayGradientsView>()) {
            variables.SafeAreaTop = 1 - grounds->ScreenTopGround() / Screen::Size().y;
            variables.SafeAreaBottom = grounds->ScreenBottomGround() / Screen::Size().y;
        }
        variables.BarsSafeAreaBottom = variables.SafeAreaBottom;
        // A button that comes up over the board's foot, as the quick solve near the end, takes its room too, so that
        // the tiles under it can still be brought out to be tapped.
        variables.SafeAreaBottom = std::max(variables.SafeAreaBottom, bar->ScreenTopOverBoard() / Screen::Size().y);
        variables.QuickSolveSafeAreaBottom =
            std::max(variables.SafeAreaBottom, bar->ScreenTopOfQuickSolve() / Screen::Size().y);
    }
    // The icons of running offers stand in a row below the bars, on their ground: the view begins below them.
    variables.SafeAreaTop = std::max(variables.SafeAreaTop, OfferColumns::CoveredTop(scene));
    if (const auto camera = scene.TryGetObject<MetaCameraView>()) variables.TouchableSize = camera->PictureMaxScale();
    for (float* share : {&variables.SafeAreaTop, &variables.SafeAreaBottom, &variables.BarsSafeAreaBottom,
                         &variables.QuickSolveSafeAreaBottom}) {
        *share = Steady(*share);
    }
}

Rect ShownRect(const GameVariables& variables) {
    return RectangleExtensions::GetScreenRect(variables.CameraView->PictureCamera(), variables.BarsSafeAreaBottom,
                                              variables.SafeAreaTop);
}

Rect Board(const GameVariables& variables) {
    // The picture's cells run from the first one's grid point to one past the last, and a cell is centred on its grid
    // point: the tiles lie half a cell further down and to the left.
    return Rect::Between(Vector2(variables.PictureMin) - 0.5f, Vector2(variables.PictureMax) - 0.5f);
}

void UpdateImageRect(GameVariables& variables, const MergeFieldConfig& config) {
    // The picture's rectangle is centred on the tiles, so that a view of the whole picture is centred on the board.
    const Rect board = Board(variables);
    const Vector2 padded = board.Size + Vector2(config.LevelPaddingX, config.LevelPaddingY);
    // A window wider than the picture's padding would show the whole board only at a view wider than the picture.
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float size = WholeBoard(variables).Size;
    const Vector2 clear{2 * aspect * size, 2 * (1 - variables.SafeAreaTop - variables.SafeAreaBottom) * size};
    variables.ImageRect = RectangleExtensions::RectCenterDim(board.Center(), glm::max(padded, clear));
}

namespace {

// The room that a view of that size, as a share of it, leaves the board between what covers the window's ends, as
// shares of its height, and its sides, clear of the soft edges there.
Vector2 RoomPerSize(float top, float bottom) {
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float clear = 1 - top - bottom;
    // The room kept at each end and each side, as shares of the view's height. At the sides that is the soft edge
    // there on a phone, and a little more on a wider window, where a board that fills its width would else run all but
    // to the window's edges, beside boards that its height limits, which stand well clear of them.
    constexpr float WidthShareAtSides = 0.032f;
    const float ends = HudMetrics::GroundEdge / MetaCameraView::CanvasHeight();
    const float sides = std::max(HudMetrics::SideEdge / MetaCameraView::CanvasHeight(), WidthShareAtSides * aspect);
    return {2 * aspect - 4 * sides, 2 * clear - 4 * ends};
}

Vector2 RoomPerSize(const GameVariables& variables) {
    return RoomPerSize(variables.SafeAreaTop, variables.SafeAreaBottom);
}

}  // namespace

Vector2 WholeAlong(const GameVariables& variables) {
    return Board(variables).Size / RoomPerSize(variables);
}

CameraPlacement WholeBoard(const GameVariables& variables) {
    const Rect board = Board(variables);
    const Vector2 whole = WholeAlong(variables);
    const float size = std::max(whole.x, whole.y);
    // The bars differ, so the middle between them is off the middle of the view.
    return {board.Center() + Vector2(0, size * (variables.SafeAreaTop - variables.SafeAreaBottom)), size};
}

CameraPlacement WholeBoardBetween(const GameVariables& variables, float top, float bottom, float least) {
    const Rect board = Board(variables);
    const Vector2 whole = board.Size / RoomPerSize(top, bottom);
    const float size = std::max({whole.x, whole.y, least});
    return {board.Center() + Vector2(0, size * (top - bottom)), size};
}

Vector2 Overflow(const GameVariables& variables, float size) {
    return Board(variables).Size - size * RoomPerSize(variables);
}

Vector2 Hidden(const GameVariables& variables, float size) {
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float clear = 1 - variables.SafeAreaTop - variables.SafeAreaBottom;
    return Board(variables).Size - 2 * size * Vector2(aspect, clear);
}

Vector2 SoftEdges(float size) {
    return 2.0f * size * Vector2(HudMetrics::SideEdge, HudMetrics::GroundEdge) / MetaCameraView::CanvasHeight();
}

float DragThreshold(const Camera& camera) {
    constexpr float OnTheReferencePhone = 0.03f;
    return OnTheReferencePhone * camera.Aspect() / UiUtils::IphoneAspect;
}

Rect PanBounds(const GameVariables& variables) {
    return variables.ImageRect;
}

namespace {

// How far the soft edges at the window's sides and the bars' grounds reach into a view, per unit of its size.
Vector2 SoftPerSize() {
    return SoftEdges(1);
}

// How far the tiles reach along a way, in the rows or the columns that the view shows, as the low and the high edge.
// A line counts whole where at least half of it shows clear of the soft edge at that end of the view. The lines past
// that count too, each the less the farther it lies, by three cells across for each cell away, so that a drag along a
// ragged outline follows it by at most three cells across for each cell that it moves along, and never jumps sideways
// as a line far longer or shorter than the last comes into view or leaves it; a line hidden under the soft edge or
// past it holds the view on the empty cells beside the others' tiles by less than it reaches beyond them. A view that
// comes to rest there, rather than follows a finger, counts only the lines that show.
std::pair<float, float> TilesAlong(const GameVariables& variables, const Rect& view, int axis, bool resting) {
    const List<Vector2Int>& lines = axis == 0 ? variables.RowTiles : variables.ColumnTiles;
    const int across = 1 - axis;
    constexpr float CellsPerCell = 3;
    const float size = view.Size.x / (2 * Screen::Size().x / Screen::Size().y);
    const float soft = size * SoftPerSize()[across];
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (int line = 0; line < lines.Count(); ++line) {
        if (lines[line].y <= lines[line].x) continue;
        // How far the line's middle lies past the view's ends and their soft edges.
        const float away = std::max({view.Min[across] + soft - line, line - (view.Max()[across] - soft), 0.0f});
        if (away > 0 && resting) continue;
        low = std::min(low, lines[line].x + CellsPerCell * away);
        high = std::max(high, lines[line].y - CellsPerCell * away);
    }
    if (low > high) {
        // Far from every line, the tiles shrink to their middle there.
        if (low == std::numeric_limits<float>::max()) {
            low = static_cast<float>(variables.PictureMin[axis]);
            high = static_cast<float>(variables.PictureMax[axis]);
        } else {
            low = high = (low + high) / 2;
        }
    }
    return {low - 0.5f, high - 0.5f};
}

// Where a view that comes to rest up a board whose tiles fill it begins, from where it would: the tiles' last row at
// either end never rests partly under the soft edge of a bar's ground with none of it past the view's end, where it
// reads as tucked under the bar by mistake, the fade over it being the plain one of a board that ends rather than the
// deeper one, with the ground's shadow, of a board that goes on. Such a view comes out to show that row whole, clear of
// the soft edge; one that takes more than a sliver of the row past its end, so that the row reads as going on, stays.
// Where both ends would move, the nearer move wins. `least` and `most` are where the view begins with the tiles' low
// or high end clear.
float ClearOfLastRows(float at, float least, float most, float low, float high, float length) {
    constexpr float Sliver = 0.05f;
    const bool lowUnder = at > least && at < low + Sliver;
    const bool highUnder = at < most && at + length > high - Sliver;
    if (lowUnder && highUnder) return at - least < most - at ? least : most;
    if (lowUnder) return least;
    if (highUnder) return most;
    return at;
}

}  // namespace

float RoomPastEnd(float size) {
    constexpr float ShortOfARow = 0.02f;
    return std::max(0.0f, 1 - size * SoftPerSize().y - ShortOfARow);
}

Vector2 KeepBoardInView(const GameVariables& variables, const Rect& view, bool resting, float roomPastEnd) {
    // The tiles, which may fill only a part of the grid and of its rows and columns: the view never shows the grid's
    // empty part in their stead. Its edges go past the tiles by no more than the soft edges at the window's sides and
    // the bars' grounds reach into it, so that the last tile comes out clear of them and no row or column of empty
    // cells beyond it ever shows.
    const float size = view.Size.x / (2 * Screen::Size().x / Screen::Size().y);
    const Vector2 reach = size * SoftPerSize();
    Rect moved = view;
    Vector2 shift{0, 0};
    // Each way looks at the lines that the view shows once moved along the other, and the way across once more after
    // the way up, as the rows then in view may reach less far.
    for (const int axis : {0, 1, 0}) {
        const auto [low, high] = TilesAlong(variables, moved, axis, resting);
        // Tiles shorter than the view stand in its middle, as near as the soft edges allow; longer ones fill it. The
        // two meet where the tiles are as long as the view, so that a zoom across that length moves the view smoothly.
        // A view that comes to rest stands on their middle wherever they show whole, across if only under the thin
        // soft edges at the window's sides, so that a drag across a board in view to its edges springs back and leaves
        // it off to no side. Up and down, the bars' deep grounds are where a view cut at its ends lays a row's edge.
        const float over = view.Size[axis] - (high - low);
        // Where the magnet framed a side of such a board, the view keeps to it.
        const bool middle = over >= 0 || (resting && axis == 0 && !variables.HoldsSide && over >= -2 * reach[axis]);
        const float slack = resting ? 0 : reach[axis];
        const float least = middle ? low - over / 2 - slack : low - reach[axis];
        const float most = middle ? low - over / 2 + slack : high + reach[axis] - view.Size[axis];
        // Up the view, a framing may keep a little room past a whole end, where the other end then falls between two
        // rows; a finger never takes the view there.
        const float room = resting && !middle && axis == 1 ? roomPastEnd : 0;
        float at = std::clamp(moved.Min[axis], least - room, most + room);
        if (resting && !middle && axis == 1) at = ClearOfLastRows(at, least, most, low, high, view.Size[axis]);
        // Nor past the picture's own edges, though the tiles of the lines in view lie in its middle, as a thin part of
        // it that the view holds whole, standing out at its edge.
        const Rect board = Board(variables);
        const float spare = view.Size[axis] - board.Size[axis];
        const float first =
            spare >= 0 ? board.Min[axis] - spare / 2 - reach[axis] : board.Min[axis] - reach[axis] - room;
        const float last = spare >= 0 ? board.Min[axis] - spare / 2 + reach[axis]
                                      : board.Max()[axis] + reach[axis] + room - view.Size[axis];
        const float step = std::clamp(at, first, last) - moved.Min[axis];
        shift[axis] += step;
        Vector2 along{0, 0};
        along[axis] = step;
        moved = RectangleExtensions::MoveCenter(moved, along);
    }
    return shift;
}

Vector2 CentreWholeBoard(const GameVariables& variables, const Rect& view) {
    constexpr float Slack = 1e-3f;
    const Rect board = Board(variables);
    Vector2 shift{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (view.Size[axis] >= board.Size[axis] - Slack) shift[axis] = board.Center()[axis] - view.Center()[axis];
    }
    return shift;
}

Vector2 RestingMove(const GameVariables& variables, const Rect& view, float roomPastEnd) {
    const Vector2 back = KeepBoardInView(variables, view, true, roomPastEnd);
    return back + CentreWholeBoard(variables, RectangleExtensions::MoveCenter(view, back));
}

namespace {

// Calls `visit` with each line of tiles across the way that the view shows, and whether it goes on past the view's low
// and its high edge along the way: of the picture's tiles, or of the arrows still to play where `left`.
template <class Visit>
void VisitLinesPast(const GameVariables& variables, const Rect& view, int axis, Visit visit, bool left = false) {
    // A tile that reaches past by as little as a cut between two lines leaves hides nothing of its face.
    constexpr float Sliver = ReadsAsEnding;
    const List<Vector2Int>& lines = left ? (axis == 0 ? variables.RowTilesLeft : variables.ColumnTilesLeft)
                                         : (axis == 0 ? variables.RowTiles : variables.ColumnTiles);
    const int across = 1 - axis;
    const int first = std::max(0, static_cast<int>(std::ceil(view.Min[across] - 0.5f)));
    const int last = std::min(lines.Count() - 1, static_cast<int>(std::floor(view.Max()[across] + 0.5f)));
    for (int line = first; line <= last; ++line) {
        if (lines[line].y <= lines[line].x) continue;
        visit(line, lines[line].x - 0.5f < view.Min[axis] - Sliver, lines[line].y - 0.5f > view.Max()[axis] + Sliver);
    }
}

// Whether any line goes on past the low edge, and whether any past the high one.
std::pair<bool, bool> AnyPast(const GameVariables& variables, const Rect& view, int axis) {
    bool low = false, high = false;
    VisitLinesPast(variables, view, axis, [&](int, bool pastLow, bool pastHigh) {
        low |= pastLow;
        high |= pastHigh;
    });
    return {low, high};
}

}  // namespace

void LinesPastView(const GameVariables& variables, const Rect& view, int axis, LinesPast& past) {
    past.Low.Clear();
    past.High.Clear();
    VisitLinesPast(
        variables, view, axis,
        [&](int line, bool low, bool high) {
            if (low) past.Low.Add(line);
            if (high) past.High.Add(line);
        },
        true);
    // Arrows past a corner lie in no line that the view shows either way: the line in view nearest that corner is
    // marked for them, so that they are not lost from sight.
    const List<Vector2Int>& lines = axis == 0 ? variables.RowTilesLeft : variables.ColumnTilesLeft;
    const int across = 1 - axis;
    constexpr float Sliver = ReadsAsEnding;
    const int first = std::max(0, static_cast<int>(std::ceil(view.Min[across] - 0.5f)));
    const int last = std::min(lines.Count() - 1, static_cast<int>(std::floor(view.Max()[across] + 0.5f)));
    // The nearest lines to each side whose middles lie in view.
    const int lowest = std::max(0, static_cast<int>(std::ceil(view.Min[across])));
    const int highest = std::min(lines.Count() - 1, static_cast<int>(std::floor(view.Max()[across])));
    if (lowest > highest) return;
    const auto mark = [](List<int>& marked, int line) {
        const auto at = std::lower_bound(marked.begin(), marked.end(), line);
        if (at == marked.end() || *at != line) marked.Insert(static_cast<int>(at - marked.begin()), line);
    };
    for (int line = 0; line < lines.Count(); ++line) {
        if (line >= first && line <= last) {
            line = last;
            continue;
        }
        if (lines[line].y <= lines[line].x) continue;
        const int nearest = line < first ? lowest : highest;
        if (lines[line].x - 0.5f < view.Min[axis] - Sliver) mark(past.Low, nearest);
        if (lines[line].y - 0.5f > view.Max()[axis] + Sliver) mark(past.High, nearest);
    }
}

LinesPast LinesPastView(const GameVariables& variables, const Rect& view, int axis) {
    LinesPast past;
    LinesPastView(variables, view, axis, past);
    return past;
}

std::pair<bool, bool> TilesPastEnds(const GameVariables& variables, const Rect& view) {
    const auto [low, high] = AnyPast(variables, view, 1);
    return {high, low};
}

std::pair<bool, bool> TilesPastSides(const GameVariables& variables, const Rect& view) {
    return AnyPast(variables, view, 0);
}

namespace {

// Half of what a view of that size shows between the bars, across and up, per unit of its size.
Vector2 ClearPerSize(const GameVariables& variables) {
    return {Screen::Size().x / Screen::Size().y, 1 - variables.SafeAreaTop - variables.SafeAreaBottom};
}

// The bars differ, so the middle of what shows between them is off the middle of the view.
Vector2 ShiftForBars(const GameVariables& variables, float size) {
    return {0, size * (variables.SafeAreaTop - variables.SafeAreaBottom)};
}

// What a view of one size shows, wherever it stands: the searches for a cut move a view by many small steps, and
// measure the bars and the soft edges once for all of them.
struct Framing {
    Framing(const GameVariables& variables, float size)
        : Shift(ShiftForBars(variables, size)), Room(2 * size * ClearPerSize(variables)), Soft(-size * SoftPerSize()) {}

    // What the view shows between the bars.
    Rect ShownAt(Vector2 position) const { return RectangleExtensions::RectCenterDim(position - Shift, Room); }
    // What it shows between the bars clear of their grounds' soft edges and of those at the window's sides.
    Rect ClearAt(Vector2 position) const { return RectangleExtensions::AddRadiusTo(ShownAt(position), Soft); }

    Vector2 Shift;
    Vector2 Room;
    Vector2 Soft;
};

// What a view shows between the bars.
Rect ShownBetweenBars(const GameVariables& variables, CameraPlacement view) {
    return Framing(variables, view.Size).ShownAt(view.Position);
}

// How far the tiles reach along a way in the lines that the view shows at least half of: its rows for the way across,
// its columns for the way up. None where those lines hold no tile.
std::optional<std::pair<float, float>> TilesAcrossView(const GameVariables& variables, const Rect& view, int axis) {
    const List<Vector2Int>& lines = axis == 0 ? variables.RowTiles : variables.ColumnTiles;
    const int across = 1 - axis;
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    const int first = std::max(0, static_cast<int>(std::ceil(view.Min[across])));
    const int last = std::min(lines.Count() - 1, static_cast<int>(std::floor(view.Max()[across])));
    for (int line = first; line <= last; ++line) {
        if (lines[line].y <= lines[line].x) continue;
        low = std::min(low, lines[line].x - 0.5f);
        high = std::max(high, lines[line].y - 0.5f);
    }
    if (low > high) return std::nullopt;
    return std::pair{low, high};
}

}  // namespace

Rect ShownBy(const GameVariables& variables, CameraPlacement view) {
    return ShownBetweenBars(variables, view);
}

bool ShowsWholeBoard(const GameVariables& variables, CameraPlacement view) {
    const Rect shown = RectangleExtensions::AddRadiusTo(ShownBetweenBars(variables, view), Vector2(ReadsAsEnding));
    return RectangleExtensions::RectInsideRectangle(shown, Board(variables));
}

CameraPlacement AtRest(const GameVariables& variables, CameraPlacement view) {
    view.Position += RestingMove(variables, ShownBetweenBars(variables, view));
    return view;
}

CameraPlacement DrawnOut(const GameVariables& variables, CameraPlacement now, float farthest) {
    const Rect board = Board(variables);
    constexpr float Slack = 0.01f;
    const Rect shown = ShownBetweenBars(variables, now);
    if (RectangleExtensions::RectInsideRectangle(RectangleExtensions::AddRadiusTo(shown, Vector2(Slack)), board))
        return now;
    // With as much room around it as play began with.
    const CameraPlacement whole = WholeBoard(variables);
    const float size = std::max(now.Size, std::min(std::max(whole.Size, variables.StartSize), farthest));
    if (size >= whole.Size) return {board.Center() + ShiftForBars(variables, size), size};
    return {CameraExtensions::FrameOnBoard(variables, size, shown.Center()), size};
}

namespace {

// How much of the picture's tiles lies in a rectangle of the world, in parts of tiles where it cuts them.
class TileArea {
public:
    TileArea(Vector2Int grid, const List<Vector2Int>& cells)
        : _columns(grid.x + 1), _rows(grid.y + 1), _below(List<float>::Filled(_columns * _rows, 0)) {
        for (const Vector2Int cell : cells) {
            if (cell.x >= 0 && cell.y >= 0 && cell.x < grid.x && cell.y < grid.y)
                _below[Index(cell.x + 1, cell.y + 1)] += 1;
        }
        for (int row = 1; row < _rows; ++row) {
            for (int column = 1; column < _columns; ++column) {
                _below[Index(column, row)] += _below[Index(column - 1, row)] + _below[Index(column, row - 1)] -
                                              _below[Index(column - 1, row - 1)];
            }
        }
    }

    // All the picture's tiles.
    float Total() const { return _below.IsEmpty() ? 0 : _below[_below.Count() - 1]; }

    float In(const Rect& rect) const {
        const Vector2 high = rect.Max();
        return Below(high) - Below({rect.Min.x, high.y}) - Below({high.x, rect.Min.y}) + Below(rect.Min);
    }

private:
    int Index(int column, int row) const { return row * _columns + column; }

    // The tiles below and to the left of a point: within a cell the tiles' area grows evenly each way.
    float Below(Vector2 point) const {
        if (_columns < 2 || _rows < 2) return 0;
        const Vector2 grid = glm::clamp(point + 0.5f, Vector2(0),
                                        Vector2(static_cast<float>(_columns - 1), static_cast<float>(_rows - 1)));
        const int column = std::min(static_cast<int>(grid.x), _columns - 2);
        const int row = std::min(static_cast<int>(grid.y), _rows - 2);
        const float across = grid.x - static_cast<float>(column);
        const float up = grid.y - static_cast<float>(row);
        const float low = _below[Index(column, row)] * (1 - across) + _below[Index(column + 1, row)] * across;
        const float high = _below[Index(column, row + 1)] * (1 - across) + _below[Index(column + 1, row + 1)] * across;
        return low * (1 - up) + high * up;
    }

    int _columns;
    int _rows;
    List<float> _below;
};

// What a view shows between the bars clear of their grounds' soft edges and of those at the window's sides.
Rect ClearView(const GameVariables& variables, CameraPlacement view) {
    return Framing(variables, view.Size).ClearAt(view.Position);
}

// The move that takes a view to where it shows the most of the tiles clear of the soft edges, along each way that the
// picture reaches past what it shows, within the picture. Each cell of the move costs a little, so that a view on a
// solid part of a picture stays where it is, and one that gains a tile or two would not go far for it.
Vector2 ToMostTiles(const GameVariables& variables, const TileArea& tiles, CameraPlacement view) {
    constexpr float Step = 0.5f;
    constexpr float CostPerSquareCell = 0.3f;
    const Rect board = Board(variables);
    const Rect clear = ClearView(variables, view);
    const Vector2 half = clear.Size * 0.5f;
    const Vector2 from = clear.Center();
    Vector2 low = from;
    Vector2 high = from;
    for (int axis = 0; axis < 2; ++axis) {
        if (board.Size[axis] <= clear.Size[axis]) continue;
        low[axis] = board.Min[axis] + half[axis];
        high[axis] = board.Max()[axis] - half[axis];
    }
    Vector2 best = from;
    float most = tiles.In(clear);
    // A view shows no more tiles than it has cells, nor more than the picture has, nor more than a view that holds it:
    // a move that costs more than that leaves over the most shown so far cannot win, and as that only grows, nor can
    // any move farther along the same way. So the search weighs only the moves near the view, and of those, a run of
    // them up at once where the view that holds them all shows too few tiles; it picks just what it would among all
    // of them. The margin covers the rounding of the tiles' sums.
    constexpr float Margin = 0.5f;
    constexpr int Run = 8;
    const float fullest = std::min(tiles.Total(), 4 * half.x * half.y) + Margin;
    const auto hopeless = [&](float squareCells) { return CostPerSquareCell * squareCells >= fullest - most; };
    for (float x = low.x; x <= high.x + Step / 2; x += Step) {
        const float across = std::min(x, high.x) - from.x;
        if (hopeless(across * across)) {
            if (across > 0) break;
            continue;
        }
        // The moves up to that height are weighed at once.
        float runTop = std::numeric_limits<float>::lowest();
        bool runHopeless = false;
        for (float y = low.y; y <= high.y + Step / 2; y += Step) {
            const Vector2 middle{std::min(x, high.x), std::min(y, high.y)};
            const Vector2 moved = middle - from;
            const float cost = glm::dot(moved, moved);
            if (hopeless(cost)) {
                if (moved.y > 0) break;
                continue;
            }
            if (middle.y > runTop) {
                runTop = std::min(middle.y + Run * Step, high.y);
                const float nearest = from.y < middle.y ? middle.y - from.y : from.y > runTop ? from.y - runTop : 0;
                const Rect all = Rect::Between(middle - half, Vector2(middle.x, runTop) + half);
                runHopeless =
                    tiles.In(all) + Margin - CostPerSquareCell * (across * across + nearest * nearest) <= most;
            }
            if (runHopeless) continue;
            const float shown =
                tiles.In(RectangleExtensions::RectCenterHalfDim(middle, half)) - CostPerSquareCell * cost;
            if (shown > most + 1e-3f) {
                most = shown;
                best = middle;
            }
        }
    }
    return best - from;
}

// A view that opens on a part of the board has the solid end of the bar's ground at an end, and the window's margin at
// a side, between two lines of tiles where they go on past it, so that the outermost line that shows is whole and
// fades out there, which says that the board goes on, and no sliver of the next line shows. At an end that is within
// the gap between two rows' faces: the ground there cannot reach on to meet the line, so a cut any farther off slices
// the face of the last row in view or shows the edge of the next one's.
constexpr float Between = (1 - MetaCameraView::TileFace) / 2;
// Where no size near the one given does so, an end within a tenth of a tile reads as near the line, a little within
// that, so that a view measured after the bars settle by a pixel still holds to it; else a cut of a quarter of the row
// there, or any. At a side a little more will do.
constexpr float NearBetween = ReadsAsEnding - 0.02f;
// At a side the ground comes solid over the window's margin and fades out from there over the rim of the last column,
// so that a cut a little off the line hides no more of that column than its rim under the solid ground, or leaves a
// sliver of the next one where the fade is still nearly solid: the sides are near enough within a sixth of a tile.
constexpr float BetweenAtSides = 0.15f;
constexpr float BetweenAtSidesAtAPinch = 0.25f;
constexpr float Quarter = 0.24f;
constexpr float EvenQuarters = 0.26f;
constexpr float AnyCut = 0.5f;
// A move that puts the edge right between two lines wins over a nearer one that is merely near enough.
constexpr float Exactly = 0.01f;
constexpr float Tolerance = 1e-3f;

// How far the edge lies off the nearest line between two lines of tiles, where the tiles go on past the soft edge.
float OffBetween(float pastClear, float pastShown) {
    return pastClear <= Tolerance ? 0 : std::abs(pastShown - std::round(pastShown));
}

// Whether a view stays where it is once let go, as a drag leaves it: the first touch moves nothing but what it moves.
bool AtRest(const GameVariables& variables, CameraPlacement view, float roomPastEnd = 0) {
    constexpr float Still = 0.01f;
    return Length(KeepBoardInView(variables, ShownBetweenBars(variables, view), true, roomPastEnd)) <= Still;
}

// How much room a view that the game framed keeps past a whole end, where it stands: none for one that rests on the
// tiles as a view let go does, or that would not rest with that room either.
float RoomKeptPastEnd(const GameVariables& variables, CameraPlacement view) {
    if (!AtRest(variables, view, RoomPastEnd(view.Size))) return 0;
    return std::abs(KeepBoardInView(variables, ShownBetweenBars(variables, view), true).y);
}

// How far an edge of a view lies off the nearest line between two lines of tiles, from how far the tiles reach past
// the edge and past the soft edge within it: none where they end clear of the soft edge; and where they end under it
// or past the edge by less than a line, no cut will do, as the picture's own last line then fades out as if it went
// on, or is cut.
constexpr float NoCut = std::numeric_limits<float>::infinity();

float EdgeOff(float pastClear, float pastShown, float within = NearBetween) {
    if (pastClear <= Tolerance) return 0;
    if (pastShown < 1 - within - Tolerance) return NoCut;
    return std::abs(pastShown - std::round(pastShown));
}

struct Move {
    float By = 0;
    // Which of the tries it meets, the first being 0.
    int Tier = 0;
};

// The least move, up to `reach` along `ways`, after which the view's edges lie, by `off`, as near between two lines as
// the first of `tries` that any such move meets, and the view `rests` there. The moves tried lie a 240th of a tile
// apart, finely enough to meet the nearest of those and a view's rest where the tiles end at its soft edge; they are
// weighed once for all of `tries`.
template <typename Off, typename Rests>
std::optional<Move> LeastMoveAlong(float reach, std::initializer_list<float> tries, const Off& off, const Rests& rests,
                                   std::initializer_list<float> ways) {
    constexpr float Pitch = 1.0f / 240;
    const int steps = static_cast<int>(std::round(reach / Pitch));
    std::array<std::optional<float>, 5> found;
    for (int step = 0; step <= steps; ++step) {
        for (const float way : ways) {
            const float move = way * reach * static_cast<float>(step) / static_cast<float>(steps);
            const float edges = off(move);
            // Whether the move would be the first of a tier yet unmet: only then is its rest worth weighing.
            const auto meets = [&](int tier) { return !found[tier] && edges <= tries.begin()[tier] + Tolerance; };
            const int count = static_cast<int>(tries.size());
            bool wanted = false;
            for (int tier = 0; tier < count; ++tier) wanted = wanted || meets(tier);
            if (wanted && rests(move)) {
                for (int tier = 0; tier < count; ++tier) {
                    if (meets(tier)) found[tier] = move;
                }
                if (found[0]) return Move{*found[0], 0};
            }
            if (step == 0) break;
        }
    }
    for (int tier = 0; tier < static_cast<int>(found.size()); ++tier) {
        if (found[tier]) return Move{*found[tier], tier};
    }
    return std::nullopt;
}

template <typename Off, typename Rests>
std::optional<float> LeastMove(float reach, std::initializer_list<float> tries, const Off& off, const Rests& rests) {
    const std::optional<Move> move = LeastMoveAlong(reach, tries, off, rests, {1.0f, -1.0f});
    return move ? std::optional(move->By) : std::nullopt;
}

// How many of the board's tiles lie in a rectangle of the world, in parts of tiles where it cuts them, from how far
// each row's tiles reach.
float TilesIn(const GameVariables& variables, const Rect& rect) {
    const List<Vector2Int>& rows = variables.RowTiles;
    const int first = std::max(0, static_cast<int>(std::floor(rect.Min.y + 0.5f)));
    const int last = std::min(rows.Count() - 1, static_cast<int>(std::ceil(rect.Max().y + 0.5f)));
    float tiles = 0;
    for (int row = first; row <= last; ++row) {
        if (rows[row].y <= rows[row].x) continue;
        const float up = std::min(rect.Max().y, row + 0.5f) - std::max(rect.Min.y, row - 0.5f);
        const float across = std::min(rect.Max().x, rows[row].y - 0.5f) - std::max(rect.Min.x, rows[row].x - 0.5f);
        if (up > 0 && across > 0) tiles += up * across;
    }
    return tiles;
}

struct SidesCut {
    bool Left = false;
    bool Right = false;
    // How far the tiles reach past the soft edge at each side. Where they go on there, the side ground comes solid
    // over the window's margin as far in as that edge, so that the cut falls there: between two columns, the
    // outermost one in view stands whole beside the solid ground and the next lies wholly under it.
    float LeftPastClear = 0;
    float RightPastClear = 0;
};

using Reach = std::optional<std::pair<float, float>>;

// At which sides the tiles go on past the soft edges of what a view shows, from how far the tiles reach across in the
// rows that it shows.
SidesCut CutAcross(const Rect& clear, const Reach& tiles) {
    if (!tiles) return {};
    const float leftClear = clear.Min.x - tiles->first;
    const float rightClear = tiles->second - clear.Max().x;
    return {leftClear > Tolerance, rightClear > Tolerance, leftClear, rightClear};
}

// At which sides the tiles of the rows that a view shows clear of the grounds' soft edges go on past its soft edges.
SidesCut CutAcross(const GameVariables& variables, CameraPlacement view) {
    const Rect clear = ClearView(variables, view);
    return CutAcross(clear, TilesAcrossView(variables, clear, 0));
}

// How far the sides that a view cuts lie off the lines between two columns.
float SidesOff(const SidesCut& cut) {
    return std::max(EdgeOff(cut.LeftPastClear, cut.LeftPastClear, BetweenAtSides),
                    EdgeOff(cut.RightPastClear, cut.RightPastClear, BetweenAtSides));
}

// The least move across, of half a tile or `reach` at most, that leaves each side that the view cuts between two
// columns, and one that it does not with the picture's edge clear of the soft edge there.
std::optional<float> ClearCutAcross(const GameVariables& variables, CameraPlacement view, float within,
                                    float reach = 0.5f, float room = 0) {
    // A move across shows the same rows.
    const Reach tiles = TilesAcrossView(variables, ClearView(variables, view), 0);
    const auto moved = [view](float move) { return CameraPlacement{view.Position + Vector2(move, 0), view.Size}; };
    const Framing framing(variables, view.Size);
    // A view framed with room past a whole end keeps it as it moves across.
    return LeastMove(
        reach, {Exactly, within},
        [&](float move) { return SidesOff(CutAcross(framing.ClearAt(moved(move).Position), tiles)); },
        [&](float move) { return AtRest(variables, moved(move), room); });
}

// The moves across that `ClearCutAcross` finds for a cut between two columns at the sides and for one at a pinch,
// reaching half a tile, then a tile, then two tiles where the nearer reach finds none. The moves weighed are the same
// 240ths of a tile at each reach, so one pass over the farthest weighs each once for both.
struct CutsAcross {
    std::optional<float> Clear;
    std::optional<float> AtAPinch;
};

CutsAcross ClearCutsAcross(const GameVariables& variables, CameraPlacement view, float room = 0) {
    const Reach tiles = TilesAcrossView(variables, ClearView(variables, view), 0);
    const auto moved = [view](float move) { return CameraPlacement{view.Position + Vector2(move, 0), view.Size}; };
    const Framing framing(variables, view.Size);
    constexpr std::array<float, 3> Tries{Exactly, BetweenAtSides, BetweenAtSidesAtAPinch};
    // The reaches of half a tile, a tile and two, in steps of a 240th of a tile.
    constexpr std::array<int, 3> Reaches{120, 240, 480};
    constexpr float Farthest = 2;
    struct Found {
        int Step = 0;
        float By = 0;
    };
    std::array<std::optional<Found>, Tries.size()> found;
    for (int step = 0; step <= Reaches.back() && !found[0]; ++step) {
        for (const float way : {1.0f, -1.0f}) {
            const float move = way * Farthest * static_cast<float>(step) / static_cast<float>(Reaches.back());
            const float off = SidesOff(CutAcross(framing.ClearAt(moved(move).Position), tiles));
            const auto meets = [&](size_t tier) { return !found[tier] && off <= Tries[tier] + Tolerance; };
            bool wanted = false;
            for (size_t tier = 0; tier < Tries.size(); ++tier) wanted = wanted || meets(tier);
            if (wanted && AtRest(variables, moved(move), room)) {
                for (size_t tier = 0; tier < Tries.size(); ++tier) {
                    if (meets(tier)) found[tier] = Found{step, move};
                }
            }
            if (found[0] || step == 0) break;
        }
    }
    // The nearest reach that meets the tier, and within it a move that puts the sides right between two columns first.
    const auto within = [&](size_t tier) -> std::optional<float> {
        if (!found[tier]) return std::nullopt;
        const int reach =
            *std::find_if(Reaches.begin(), Reaches.end(), [&](int steps) { return found[tier]->Step <= steps; });
        return found[0] && found[0]->Step <= reach ? found[0]->By : found[tier]->By;
    };
    return {within(1), within(2)};
}

// How far each end of what a view shows between the bars lies off the line between two rows where the tiles of the
// columns that it shows go on past it; none will do where the picture's last row at an end that they do not stands
// under the grounds' soft edge, or an end shows more of the grid's empty cells beyond the tiles than `from` does.
float EndsOff(const Framing& framing, Vector2 position, const Reach& tiles, const Rect& from, float roomPastEnd = 0) {
    if (!tiles) return 0;
    const Rect shown = framing.ShownAt(position);
    const Rect clear = framing.ClearAt(position);
    // A sliver of the empty cells under the soft edge is none: the picture's last row stands clear of that edge only
    // within the pitch of the moves tried, and the view would else open with it lost under the bar.
    constexpr float Sliver = 0.01f;
    const auto off = [roomPastEnd](float past, float pastBefore, float pastShown) {
        return past < std::min(pastBefore, 0.0f) - Sliver - roomPastEnd ? NoCut : EdgeOff(past, pastShown);
    };
    return std::max(off(tiles->second - clear.Max().y, tiles->second - from.Max().y, tiles->second - shown.Max().y),
                    off(clear.Min.y - tiles->first, from.Min.y - tiles->first, shown.Min.y - tiles->first));
}

bool EndsCutClearly(const GameVariables& variables, CameraPlacement view, const Reach& tiles, const Rect& from,
                    float within) {
    return EndsOff(Framing(variables, view.Size), view.Position, tiles, from) <= within + Tolerance;
}

}  // namespace

namespace {

// As `ClearCutAtEnds`, with the rows' cut found: 0 where they fall right between two rows, 1 between their faces; at a
// pinch 2 near that or within a quarter of a row, the nearer first, and 3 anywhere. The view moved may keep that much
// room past a whole end, as a framing may.
std::optional<Move> CutAtEndsKeeping(const GameVariables& variables, CameraPlacement view, bool pinch,
                                     float roomPastEnd) {
    const Rect from = ClearView(variables, view);
    // A move up shows the same columns.
    const Reach tiles = TilesAcrossView(variables, from, 1);
    const auto moved = [view](float move) { return CameraPlacement{view.Position + Vector2(0, move), view.Size}; };
    const Framing framing(variables, view.Size);
    const auto off = [&](float move) { return EndsOff(framing, moved(move).Position, tiles, from, roomPastEnd); };
    const auto rests = [&](float move) { return AtRest(variables, moved(move), roomPastEnd); };
    // At a pinch, as where a size that holds no whole number of rows cuts both ends, each by a quarter of a row at
    // most where it can be.
    const auto along = [&](float way) {
        // Where the room holds half a row over whole ones, a quarter at each end is as near as it gets, so that the
        // cut falls as evenly at both ends as it can rather than at the least move that cuts either by half a row.
        std::optional<Move> move =
            pinch ? LeastMoveAlong(1.0f, {Exactly, NearBetween, Quarter, EvenQuarters, AnyCut}, off, rests, {way})
                  : LeastMoveAlong(1.0f, {Exactly, Between}, off, rests, {way});
        if (move && pinch && move->Tier > 0) move->Tier = std::clamp(move->Tier, 2, 3);
        return move;
    };
    const std::optional<Move> up = along(1);
    const std::optional<Move> down = along(-1);
    if (!up || !down) return up ? up : down;
    if (up->Tier != down->Tier) return up->Tier < down->Tier ? up : down;
    // Where the board goes on past both ends, the cut falls at the end with fewer tiles: a move either way that cuts
    // as clearly hides the fewer under the bars, so that a row of the picture's edge does not lie under a bar while
    // the other end leaves room.
    constexpr float Tie = 0.25f;
    const float upTiles = TilesIn(variables, ClearView(variables, moved(up->By)));
    const float downTiles = TilesIn(variables, ClearView(variables, moved(down->By)));
    if (std::abs(upTiles - downTiles) > Tie) return upTiles > downTiles ? up : down;
    return std::abs(down->By) < std::abs(up->By) ? down : up;
}

// As `CutAtEndsKeeping` with no room, and where no move cuts the rows between two and the game frames the board for
// play, one that keeps a little room past a whole end so that the other falls between two: bars that leave room for
// no whole number of rows at the sizes a view may take, as over a banner's strip under the boosters, would else cut a
// row through its face under a bar. Any other view let go keeps to the tiles.
std::optional<Move> CutAtEnds(const GameVariables& variables, CameraPlacement view, bool pinch, bool framed = false) {
    const std::optional<Move> move = CutAtEndsKeeping(variables, view, pinch, 0);
    if (move || pinch || !framed) return move;
    return CutAtEndsKeeping(variables, view, false, RoomPastEnd(view.Size));
}

}  // namespace

std::optional<float> ClearCutAtEnds(const GameVariables& variables, CameraPlacement view, bool pinch) {
    const std::optional<Move> move = CutAtEnds(variables, view, pinch);
    return move ? std::optional(move->By) : std::nullopt;
}

std::optional<float> ClearCutAtSides(const GameVariables& variables, CameraPlacement view, bool pinch) {
    const CutsAcross cuts = ClearCutsAcross(variables, view);
    return pinch ? cuts.AtAPinch : cuts.Clear;
}

float SidesOffLines(const GameVariables& variables, CameraPlacement view) {
    const SidesCut cut = CutAcross(variables, view);
    return std::max(OffBetween(cut.LeftPastClear, cut.LeftPastClear),
                    OffBetween(cut.RightPastClear, cut.RightPastClear));
}

std::array<float, 4> PastSoftEdges(const GameVariables& variables, CameraPlacement view) {
    const Rect clear = ClearView(variables, view);
    const SidesCut sides = CutAcross(variables, view);
    const Reach ends = TilesAcrossView(variables, clear, 1);
    constexpr float None = -std::numeric_limits<float>::infinity();
    return {sides.LeftPastClear, sides.RightPastClear, ends ? clear.Min.y - ends->first : None,
            ends ? ends->second - clear.Max().y : None};
}

float EndsOffLines(const GameVariables& variables, CameraPlacement view) {
    const Rect clear = ClearView(variables, view);
    const Rect shown = ShownBetweenBars(variables, view);
    const Reach ends = TilesAcrossView(variables, clear, 1);
    if (!ends) return 0;
    return std::max(OffBetween(ends->second - clear.Max().y, ends->second - shown.Max().y),
                    OffBetween(clear.Min.y - ends->first, shown.Min.y - ends->first));
}

CameraPlacement FramedAbout(const GameVariables& variables, CameraPlacement view, Vector2Int cell) {
    constexpr float Slack = 0.01f;
    const Vector2 point(cell);
    const Rect tile = Rect::Between(point - 0.5f, point + 0.5f);
    // The tiles around it, as far as the board has them: its row and column may end beside it.
    const auto has = [&](Vector2Int at) {
        const auto in = [](const List<Vector2Int>& lines, int line, int along) {
            return line >= 0 && line < lines.Count() && along >= lines[line].x && along < lines[line].y;
        };
        return in(variables.RowTiles, at.y, at.x) && in(variables.ColumnTiles, at.x, at.y);
    };
    Rect around = tile;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            if (!has(cell + Vector2Int(x, y))) continue;
            const Vector2 next = point + Vector2(x, y);
            around = Rect::Between(glm::min(around.Min, next - 0.5f), glm::max(around.Max(), next + 0.5f));
        }
    }
    // How a place reads, the lower the better: the tile clear of the soft edges and those around it between the bars,
    // then the rows at its ends between two, then the columns at its sides, then, at a pinch, as near that as can be.
    // A row cut under a bar reads worse than a column a little off the line at a side.
    struct Rank {
        std::tuple<int, int, int, int, float, float> Tiers;
        float Ends = 0;
        float Sides = 0;
        float Moved = 0;
    };
    const auto rank = [&](CameraPlacement at, Vector2 from) {
        const Framing framing(variables, at.Size);
        const Rect clear = RectangleExtensions::AddRadiusTo(framing.ClearAt(at.Position), Vector2(Slack));
        const Rect shown = RectangleExtensions::AddRadiusTo(framing.ShownAt(at.Position), Vector2(Slack));
        const bool tileClear = RectangleExtensions::RectInsideRectangle(clear, tile);
        const bool aroundShown = RectangleExtensions::RectInsideRectangle(shown, around);
        const float ends = EndsOffLines(variables, at);
        const float sides = SidesOffLines(variables, at);
        const int endsTier = ends <= Between + Tolerance ? 0 : ends <= EvenQuarters + Tolerance ? 1 : 2;
        const int sidesTier = sides <= BetweenAtSides + Tolerance           ? 0
                              : sides <= BetweenAtSidesAtAPinch + Tolerance ? 1
                                                                            : 2;
        return Rank{std::tuple(tileClear ? 0 : 1, aroundShown ? 0 : 1, endsTier, sidesTier, endsTier > 0 ? ends : 0.0f,
                               sidesTier > 0 ? sides : 0.0f),
                    ends, sides, Length(at.Position - from)};
    };
    // Of two places that read alike, one that cuts both its ends and its sides plainly nearer the lines, else the least
    // moved: near enough to the lines is not as good as on them, where the hint can have that for a little more way.
    constexpr float Plainly = 0.05f;
    const auto reads = [](const Rank& a, const Rank& b) {
        if (a.Tiers != b.Tiers) return a.Tiers < b.Tiers;
        if (a.Ends < b.Ends - Plainly && a.Sides < b.Sides - Plainly) return true;
        if (b.Ends < a.Ends - Plainly && b.Sides < a.Sides - Plainly) return false;
        return a.Moved < b.Moved;
    };
    // From each place across by half a tile, up to a tile and a half either way, as a move across brings in columns
    // that reach on differently up: up by a tile at most, then across by half a tile, as the rows in view decide how
    // far the tiles reach across, then up once more; each the least move of the best rank, where the view comes to
    // rest. Of those, the best, the least moved.
    constexpr float Pitch = 1.0f / 24;
    const auto along = [&](CameraPlacement from, int axis, float reach) {
        CameraPlacement best = from;
        Rank bestRank = rank(from, from.Position);
        const int steps = static_cast<int>(std::round(reach / Pitch));
        for (int step = 1; step <= steps; ++step) {
            for (const float way : {1.0f, -1.0f}) {
                CameraPlacement moved = from;
                moved.Position[axis] += way * static_cast<float>(step) * Pitch;
                moved = CameraRules::AtRest(variables, moved);
                const Rank movedRank = rank(moved, from.Position);
                if (reads(movedRank, bestRank)) {
                    best = moved;
                    bestRank = movedRank;
                }
            }
        }
        return best;
    };
    view = CameraRules::AtRest(variables, view);
    CameraPlacement best = view;
    std::optional<Rank> bestRank;
    constexpr int HalfTiles = 3;
    for (int step = -HalfTiles; step <= HalfTiles; ++step) {
        CameraPlacement at =
            CameraRules::AtRest(variables, {view.Position + Vector2(0.5f * static_cast<float>(step), 0), view.Size});
        at = along(along(along(at, 1, 1), 0, 0.5f), 1, 1);
        const Rank atRank = rank(at, view.Position);
        if (!bestRank || reads(atRank, *bestRank)) {
            best = at;
            bestRank = atRank;
        }
    }
    return best;
}

namespace {

// Where a view goes once the bars move, as `OnceBarsMove`, and how clearly it cuts the rows at its ends: 0 or 1 where
// the cut at an end falls between two rows, or the board shows whole up, and higher the less clearly. Drawn at `size`
// from a view that stood at `position` at `before`, whose ends that showed whole stay so.
struct BarsMove {
    Vector2 Position;
    int Rank = 0;
};

// How clear a cut at the ends counts as clear.
constexpr int ClearRank = 1;
// The rank of a view whose ends no move cuts clearly.
constexpr int NoClearCut = std::numeric_limits<int>::max();

BarsMove ReframedOnceBarsMove(const GameVariables& variables, Vector2 position, float before, float size, float top,
                              float bottom, bool clearOnly = false, bool framed = true,
                              std::optional<FramedBetweenBars> eitherEnd = std::nullopt) {
    // An end cut by a quarter of a row or so, as where the bars moved before, counts as whole.
    constexpr float Slack = 0.3f;
    const float low = position.y - before * (1 - 2 * bottom);
    const float high = position.y + before * (1 - 2 * top);
    const Rect board = Board(variables);
    const float half = size * ClearPerSize(variables).y;
    const float soft = size * SoftPerSize().y;
    const bool topWhole = board.Max().y <= high + Slack;
    const bool footWhole = board.Min.y >= low - Slack;
    // Where the middle between the bars may go: where it was, with an end that showed whole kept so, and for a board
    // that showed whole, on its middle, cut alike at both ends, or with either end whole, clear of the soft edge.
    List<float> middles{(low + high) / 2};
    if (topWhole) middles.Add(high - half);
    if (footWhole) middles.Add(low + half);
    if (topWhole && footWhole) {
        middles[0] = board.Center().y;
        middles.Add(board.Max().y + soft - half);
        middles.Add(board.Min.y - soft + half);
    }
    struct Choice {
        Vector2 Position;
        int Rank = 0;
        float Tiles = 0;
        float Moved = 0;
    };
    std::optional<Choice> best;
    const auto weigh = [&](float middle, bool onlyClear, float within = std::numeric_limits<float>::infinity(),
                           float from = 0) {
        CameraPlacement view{CameraExtensions::FrameOnBoard(variables, size, {position.x, middle}), size};
        // Across, the view frames the board as ever. Up, it stands on that middle, which keeps the edge of an end that
        // stays whole clear of the soft edge where a frame on the board would take it under that, and comes to rest on
        // the tiles.
        view.Position.y = middle + ShiftForBars(variables, size).y;
        view.Position.y += KeepBoardInView(variables, ShownBetweenBars(variables, view), true).y;
        // The rows at the ends cut clearly, or at a pinch as well as they can be. A cut at a pinch ranks past a clear
        // one whatever else the view shows, so where only a clear one will do, a middle that cuts none is passed over.
        const std::optional<Move> clear = CutAtEnds(variables, view, false, framed);
        if (onlyClear && !clear) return;
        const Move cut = clear ? *clear : CutAtEnds(variables, view, true).value_or(Move{0, 4});
        view.Position.y += cut.By;
        if (std::abs(view.Position.y - from) > within) return;
        // The rows cut the clearest, at one end rather than both, where the most tiles show, and the least moved.
        const Rect shown = ShownBetweenBars(variables, view);
        constexpr float Sliver = 0.05f;
        // A board that showed neither end whole is cut at both still, however clear the cut.
        const bool bothEnds =
            (topWhole || footWhole) && board.Max().y > shown.Max().y + Sliver && board.Min.y < shown.Min.y - Sliver;
        const Choice choice{view.Position, cut.Tier + (bothEnds ? 2 : 0),
                            TilesIn(variables, ClearView(variables, view)), std::abs(view.Position.y - position.y)};
        constexpr float Tie = 0.25f;
        const bool better =
            !best || choice.Rank < best->Rank ||
            (choice.Rank == best->Rank &&
             (choice.Tiles > best->Tiles + Tie || (choice.Tiles > best->Tiles - Tie && choice.Moved < best->Moved)));
        if (better) best = choice;
    };
    for (const float middle : middles) weigh(middle, clearOnly);
    // Where none of those cuts the rows between two, the view may stand with either end whole instead, as asked, where
    // that end lies within the room that the bars took or gave since the view was framed where it stood, all of it, two
    // rows, and the quarter of one by which an end that counts as whole may be off: a board far taller than the view
    // does not leap to an end of it, away from the tiles the player was looking at, and bars that come in one after
    // another, as icons and then a banner, reach an end that either alone would not.
    if (eitherEnd && !(topWhole && footWhole) && (!best || best->Rank > ClearRank)) {
        const float room = 2 * size *
                               (std::abs(variables.SafeAreaTop - eitherEnd->Top) +
                                std::abs(variables.BarsSafeAreaBottom - eitherEnd->Bottom)) +
                           2 + Slack;
        weigh(board.Max().y + soft - half, true, room, eitherEnd->Position.y);
        weigh(board.Min.y - soft + half, true, room, eitherEnd->Position.y);
    }
    if (!best) return {position, NoClearCut};
    return {best->Position, best->Rank};
}

}  // namespace

Vector2 OnceBarsMove(const GameVariables& variables, Vector2 position, float size, float top, float bottom) {
    return ReframedOnceBarsMove(variables, position, size, size, top, bottom, false, false).Position;
}

CameraPlacement ViewOnceBarsMove(const GameVariables& variables, CameraPlacement now, float top, float bottom,
                                 float farthest, bool reshaped, std::optional<FramedBetweenBars> since) {
    // A board that showed whole and still fits so stands on its middle between the new bars, where a view that holds
    // it all comes to rest.
    const Rect board = Board(variables);
    const float aspect = Screen::Size().x / Screen::Size().y;
    const Rect before = Rect::Between(now.Position - now.Size * Vector2(aspect, 1 - 2 * bottom),
                                      now.Position + now.Size * Vector2(aspect, 1 - 2 * top));
    constexpr float Slack = 0.05f;
    const Rect around = RectangleExtensions::AddRadiusTo(before, Vector2(Slack));
    const bool showedWhole = around.Contains(board.Min) && around.Contains(board.Max());
    const CameraPlacement whole = WholeBoard(variables);
    if (showedWhole && whole.Size <= now.Size) {
        return {{now.Position.x, board.Center().y + ShiftForBars(variables, now.Size).y}, now.Size};
    }
    // One that no longer fits draws out to show whole still, where its tiles can still be touched so: at its size a
    // cut between two rows, however clean, would hide a whole row under the bars, and perhaps the only arrows free.
    if (showedWhole && whole.Size <= farthest) return whole;
    const BarsMove kept = ReframedOnceBarsMove(variables, now.Position, now.Size, now.Size, top, bottom);
    if (kept.Rank <= ClearRank && !reshaped) return {kept.Position, now.Size};
    // A board whose columns all fit where a tile can be touched keeps every one in view, as it opened, whatever a size
    // that hides some would do for its rows: such a view stands on the board's middle across and needs no cut there.
    const auto keepsColumns = [&](float size) { return Hidden(variables, size).x <= ReadsAsEnding; };
    const bool everyColumn = keepsColumns(farthest);
    // A window of a new shape shows more or fewer columns at the same size: they are cut between two again where a
    // move across does that, as play opens.
    if (kept.Rank <= ClearRank) {
        const CameraPlacement view{kept.Position, now.Size};
        if (everyColumn && keepsColumns(now.Size)) return view;
        if (const std::optional<float> move =
                ClearCutsAcross(variables, view, RoomKeptPastEnd(variables, view)).Clear) {
            return {view.Position + Vector2(*move, 0), view.Size};
        }
    }
    // The bars took room that holds no whole number of rows: a view a little closer or farther out, as play may open
    // at, cuts the rows between two again, and the columns at its sides, where it cuts them, too, or at a pinch near
    // that, as a row cut under a bar shows more than a column a little off the line. As near the size as can be.
    constexpr float Closest = 0.87f;
    constexpr float Step = 0.005f;
    const float most = std::max(now.Size, farthest);
    const int steps = static_cast<int>(std::ceil(std::max(1 - Closest, most / now.Size - 1) / Step));
    const auto across = [](CameraPlacement view, std::optional<float> move) -> std::optional<CameraPlacement> {
        if (!move) return std::nullopt;
        view.Position.x += *move;
        return view;
    };
    std::optional<CameraPlacement> atAPinch;
    std::optional<CameraPlacement> rowsOnly;
    // Where no size that keeps every column cuts the rows between two where the view stands, the end that showed whole
    // stays so, at its soft edge, and of those sizes, the size as it was first, the one whose other end is cut nearest
    // between two rows: the rows that the player looks at stay in view, and the moves among them, where a cut at both
    // ends would put the rows of each under a bar, and with them perhaps every arrow that can fly off. A view that
    // showed neither end whole, as one framed from the board's middle, is framed from there again, at the nearest size
    // that cuts both ends between two rows.
    const float low = now.Position.y - now.Size * (1 - 2 * bottom);
    const float high = now.Position.y + now.Size * (1 - 2 * top);
    constexpr float ShowedWhole = 0.3f;
    const bool topWhole = board.Max().y <= high + ShowedWhole;
    const bool footWhole = board.Min.y >= low - ShowedWhole;
    std::optional<CameraPlacement> rowsNearest;
    float nearestOff = 0;
    const auto nearer = [&](float size) {
        if (topWhole && footWhole) return;
        if (!topWhole && !footWhole) {
            if (rowsNearest) return;
            CameraPlacement middle{{now.Position.x, board.Center().y + ShiftForBars(variables, size).y}, size};
            middle.Position += KeepBoardInView(variables, ShownBetweenBars(variables, middle), true);
            const std::optional<float> up = ClearCutAtEnds(variables, middle);
            if (up) rowsNearest = CameraPlacement{middle.Position + Vector2(0, *up), size};
            return;
        }
        const float half = size * ClearPerSize(variables).y;
        const float soft = size * SoftPerSize().y;
        const float middle = topWhole ? board.Max().y + soft - half : board.Min.y - soft + half;
        CameraPlacement view{{now.Position.x, middle + ShiftForBars(variables, size).y}, size};
        view.Position += KeepBoardInView(variables, ShownBetweenBars(variables, view), true);
        constexpr float Tie = 0.01f;
        const float off = EndsOffLines(variables, view);
        if (rowsNearest && off >= nearestOff - Tie) return;
        rowsNearest = view;
        nearestOff = off;
    };
    if (everyColumn && keepsColumns(now.Size)) nearer(now.Size);
    for (int step = 1; step <= steps; ++step) {
        for (const float way : {-1.0f, 1.0f}) {
            const float size = now.Size * (1 + way * static_cast<float>(step) * Step);
            if (size > most || size < now.Size * Closest || (everyColumn && !keepsColumns(size))) continue;
            const BarsMove moved = ReframedOnceBarsMove(variables, now.Position, now.Size, size, top, bottom, true);
            // Of the sizes that keep every column, the nearest whose rows cut between two where the view stands.
            if (everyColumn && moved.Rank > ClearRank) {
                nearer(size);
            }
            if (moved.Rank > ClearRank) continue;
            const CameraPlacement view{moved.Position, size};
            if (everyColumn) return view;
            const CutsAcross cuts = ClearCutsAcross(variables, view, RoomKeptPastEnd(variables, view));
            if (const std::optional<CameraPlacement> clear = across(view, cuts.Clear)) return *clear;
            if (!atAPinch) atAPinch = across(view, cuts.AtAPinch);
            // Where no size near cuts the columns near the line, the rows cut between two still read better than a
            // row cut under a bar: the solid ground at the sides hides most of a column that is off the line.
            if (!rowsOnly) rowsOnly = view;
        }
    }
    if (atAPinch) return *atAPinch;
    if (rowsOnly) return *rowsOnly;
    // Where no size that it may take cuts the rows between two, as where bars that came in, a banner's strip under the
    // boosters among them, leave room for no whole number of rows at the sizes that keep every column, the view keeps
    // its size and stands with either end whole, and a little room past it, for a cut between two rows at the other.
    const BarsMove atAnEnd = ReframedOnceBarsMove(variables, now.Position, now.Size, now.Size, top, bottom, true, true,
                                                  since.value_or(FramedBetweenBars{now.Position, top, bottom}));
    if (atAnEnd.Rank <= ClearRank) return {atAnEnd.Position, now.Size};
    if (rowsNearest) return *rowsNearest;
    return {kept.Position, now.Size};
}

bool RestsAcross(const GameVariables& variables, CameraPlacement view, float closest, float farthest) {
    // Across, a view of its size lies within the picture that a zoom out and a drag keep it in, and a drag let go there
    // leaves it where it stands.
    constexpr float Slack = 0.01f;
    const Rect bounds = PanBounds(variables);
    const Rect shown = ShownBetweenBars(variables, view);
    return view.Size >= closest - Slack && view.Size <= farthest + Slack && shown.Min.x >= bounds.Min.x - Slack &&
           shown.Max().x <= bounds.Max().x + Slack && std::abs(RestingMove(variables, shown).x) <= Slack;
}

namespace {

// How far a view lies off framing the board as play frames it, where it comes to rest as it stands, as a share of
// what reads as between two lines: the ends' cut off the line between two rows by what still reads as the row's
// end, and the sides' by as much as the solid ground there reaches to meet the line between two columns. A view that
// does not rest there is as far off as can be.
float OffFraming(const GameVariables& variables, CameraPlacement view) {
    if (!AtRest(variables, view)) return std::numeric_limits<float>::infinity();
    return std::max(EndsOffLines(variables, view) / ReadsAsEnding,
                    SidesOffLines(variables, view) / GameplayGradientsView::SideGroundGive);
}

}  // namespace

CameraPlacement Resumed(const GameVariables& variables, const List<Vector2Int>& cells, CameraPlacement saved,
                        float closest, float farthest) {
    if (RestsAcross(variables, saved, closest, farthest)) return saved;
    saved.Size = std::clamp(saved.Size, closest, farthest);
    // One left as far out as play opens a board that it cuts, where play opens this board whole, opens whole too.
    constexpr float Slack = 0.01f;
    const CameraPlacement whole = WholeBoard(variables);
    if (whole.Size <= farthest && saved.Size >= farthest - Slack) return whole;
    // Framed anew as a view that the game framed is once the window changes its shape in play, or else as play opens
    // at its size, whichever frames the board the better; where neither rests, it only comes to rest.
    const CameraPlacement reshaped =
        ViewOnceBarsMove(variables, saved, variables.SafeAreaTop, variables.BarsSafeAreaBottom, farthest, true);
    CameraPlacement best = reshaped;
    float off = OffFraming(variables, reshaped);
    if (off > 1 && saved.Size < whole.Size) {
        const CameraPlacement opening = Opening(variables, cells, {}, saved, farthest);
        if (const float openingOff = OffFraming(variables, opening); openingOff < off) {
            best = opening;
            off = openingOff;
        }
    }
    if (std::isinf(off)) {
        best = {saved.Position + RestingMove(variables, ShownBetweenBars(variables, saved)), saved.Size};
    }
    return best;
}

namespace {

// How clearly a view cuts the board, from how it cuts the columns at its sides, between two of them with a move of
// half a tile or of a tile, at a pinch, or not at all, and the rows at its ends: between two of them at one end, at
// both, at both where that hides more of the picture than one end would, near that, within a quarter of a row at one
// end, or not at all: the lower the clearer. A tile cut at the window's side, where no bar covers it, shows the most; a
// row cut partway under a bar's solid ground, which then fades out the rest of it, reads as lying under the bar by
// mistake, and shows more than a column off the line between two by a fifth of a tile, or than a row of the picture's
// wider end tucked under the bar whole.
constexpr int Grades[4][6] = {
    {0, 2, 6, 9, 12, 15}, {1, 3, 7, 10, 13, 16}, {4, 5, 8, 11, 14, 17}, {18, 19, 20, 21, 22, 23}};

}  // namespace

CameraPlacement KeepPartsWholeAcross(const GameVariables& variables, CameraPlacement view, const List<Rect>& parts) {
    constexpr float Slack = 1e-3f;
    constexpr int FarthestMove = 3;
    if (parts.IsEmpty()) return view;
    // Parts cut, then parts not whole in view, then the length of the move: the smaller the better.
    const auto cost = [&](int columns) -> std::optional<std::tuple<int, int, int>> {
        CameraPlacement moved = view;
        moved.Position.x += static_cast<float>(columns);
        const Rect shown = ShownBetweenBars(variables, moved);
        if (columns != 0 && std::abs(KeepBoardInView(variables, shown, true).x) > Slack) return std::nullopt;
        int cut = 0, whole = 0;
        for (const Rect& part : parts) {
            const bool inside = part.Min.x >= shown.Min.x - Slack && part.Max().x <= shown.Max().x + Slack;
            const bool outside = part.Max().x <= shown.Min.x + Slack || part.Min.x >= shown.Max().x - Slack;
            cut += !inside && !outside ? 1 : 0;
            whole += inside ? 1 : 0;
        }
        return std::tuple(cut, parts.Count() - whole, std::abs(columns));
    };
    int best = 0;
    std::tuple<int, int, int> bestCost = *cost(0);
    for (int columns = -FarthestMove; columns <= FarthestMove; ++columns) {
        const auto tried = cost(columns);
        if (tried && *tried < bestCost) {
            bestCost = *tried;
            best = columns;
        }
    }
    view.Position.x += static_cast<float>(best);
    return view;
}

namespace {

// Whether the view cuts the board at a side, and at each side that it cuts, what shows from the line between two
// columns nearest within its soft edge out to its edge holds no tile: no tile is sliced there, wherever the line falls.
bool CutsOnlyEmptyCells(const GameVariables& variables, const TileArea& tiles, CameraPlacement view) {
    constexpr float None = 0.05f;
    const SidesCut sides = CutAcross(variables, view);
    if (!sides.Left && !sides.Right) return false;
    const Rect clear = ClearView(variables, view);
    const Rect shown = ShownBetweenBars(variables, view);
    const auto empty = [&](float from, float to) {
        return tiles.In(Rect::Between(Vector2(from, shown.Min.y), Vector2(to, shown.Max().y))) < None;
    };
    const float leftLine = std::ceil(clear.Min.x - 0.5f) + 0.5f;
    const float rightLine = std::floor(clear.Max().x - 0.5f) + 0.5f;
    return (!sides.Left || empty(shown.Min.x, leftLine)) && (!sides.Right || empty(rightLine, shown.Max().x));
}

// The closest size whose view shows, along each way that a view of that size cuts the board, no more than a line fewer
// than that one holds whole between the window's sides and between the bars: a clean cut needs a little room to put
// its edges between two lines, but not a column and more, which on a board that all but fits showed only a part of
// what a finger could have played at once.
float FewestLinesLost(const GameVariables& variables, float size) {
    constexpr float Slack = 1e-3f;
    const Vector2 room = 2 * size * ClearPerSize(variables);
    const Vector2 cut = Overflow(variables, size);
    float least = 0;
    for (int axis = 0; axis < 2; ++axis) {
        if (cut[axis] <= Slack) continue;
        // Room for one line fewer than it holds, whole.
        const float lines = std::floor(room[axis] + Slack);
        least = std::max(least, size * std::min(1.0f, (lines - 1) / room[axis]));
    }
    return least;
}

}  // namespace

int FreeArrowsShown(const GameVariables& variables, CameraPlacement view, const List<Vector2Int>& free) {
    const Rect clear = ClearView(variables, view);
    return static_cast<int>(std::ranges::count_if(free, [&](Vector2Int cell) {
        return clear.Contains(Vector2(static_cast<float>(cell.x), static_cast<float>(cell.y)));
    }));
}

CameraPlacement Opening(const GameVariables& variables, const List<Vector2Int>& cells, const List<Vector2Int>& free,
                        CameraPlacement start, float farthest) {
    constexpr float Slack = 1e-3f;
    const CameraPlacement whole = WholeBoard(variables);
    // A board that shows whole with tiles that can be touched opens whole.
    if (whole.Size <= farthest) return whole;
    // One that all but fits across, whose columns all lie between the window's sides as far out as a tile can be
    // touched, and whose rows stand clear of the bars' soft edges there, opens there on its middle, its columns at the
    // sides a little under the soft edges: every tile shows, where a clean cut would hide a column of them, or more.
    // Up the view no row of the picture's edge fades under a bar, as that reads as tucked away by mistake.
    if (Hidden(variables, farthest).x <= ReadsAsEnding && Overflow(variables, farthest).y <= Slack) {
        CameraPlacement view{Board(variables).Center() + ShiftForBars(variables, farthest), farthest};
        view.Position += RestingMove(variables, ShownBetweenBars(variables, view));
        return view;
    }
    const TileArea tiles(variables.PlayAreaMax - variables.PlayAreaMin, cells);
    struct Choice {
        CameraPlacement View;
        // Whether it shows none of the arrows that can fly off now, clear of the bars, where there are some: a player
        // who opens on a board with nothing to tap has to search for a move before the first.
        bool Idle = false;
        // Whether it hides columns past the window's sides of a board whose columns all show as far out as a tile can
        // be touched: a clean cut there hides tiles that a finger could have played at once.
        bool HidesColumns = false;
        // 0 for a view that cuts the board clearly at its sides and at its ends, and the higher the more it shows of a
        // tile cut at its edges, as `Grades` ranks them.
        int Grade = 0;
        int WaysCut = 0;
        // Whether the rows at its ends, where it cuts them, fall between two, and whether it cuts both ends; and how
        // many tiles lie out of view.
        bool RowsClean = false;
        bool BothEnds = false;
        float TilesHidden = 0;
        float Cost = 0;

        // One that shows a move, then every column that can show, then the clearer cut, then the one cut fewer ways,
        // then the nearest to the size given and the least moved across for its cut, with more moves in view.
        bool operator<(const Choice& other) const {
            return std::tuple(Idle, HidesColumns, Grade, WaysCut, Cost) <
                   std::tuple(other.Idle, other.HidesColumns, other.Grade, other.WaysCut, other.Cost);
        }
    };
    const bool columnsFit = Hidden(variables, farthest).x <= ReadsAsEnding;
    // From the view given, moved onto the most tiles; else from one on an arrow that can fly off, where no view from
    // the first shows any.
    std::optional<CameraPlacement> onMove;
    // Where no size cuts the rows between two, the search is made once more with views that keep a little room past a
    // whole end for it, as a banner's strip under the boosters may leave the room between the bars for no whole number
    // of rows at the sizes that show every column.
    bool roomy = false;
    // A view of the size, from the one given, moved onto the most tiles where `most` says so.
    const auto frame = [&](float size, CameraPlacement from, bool most) {
        Choice choice;
        CameraPlacement& view = choice.View;
        view = {from.Position + ShiftForBars(variables, size) - ShiftForBars(variables, from.Size), size};
        if (most) view.Position += ToMostTiles(variables, tiles, view);
        view.Position += KeepBoardInView(variables, ShownBetweenBars(variables, view), true);
        // The rows at the ends cut clearly first, as the rows in view decide how far the tiles reach across.
        const std::optional<Move> up = CutAtEnds(variables, view, false, roomy);
        view.Position.y += up ? up->By : ClearCutAtEnds(variables, view, true).value_or(0);
        const float room = roomy ? RoomKeptPastEnd(variables, view) : 0;
        // A view whose window holds every column, those at its sides only a little under the soft edges there, cuts
        // none: it stands on the board's middle across, as it comes to rest, and needs no cut between two there.
        const bool wholeAcross = Hidden(variables, size).x <= ReadsAsEnding;
        // Nor does a side whose soft edge falls on empty cells, as in the gap between two parts of a picture, however
        // it lies: it needs no move across, which would only trade the tiles at the other side for empty ones.
        const bool amongEmpty = wholeAcross || CutsOnlyEmptyCells(variables, tiles, view);
        // As far as a tile across where half of one will not do, as where the tiles at a side reach just past the
        // soft edge there.
        std::optional<float> across =
            amongEmpty ? std::optional(0.0f) : ClearCutAcross(variables, view, BetweenAtSides, 0.5f, room);
        const bool near = across.has_value();
        if (!near) across = ClearCutAcross(variables, view, BetweenAtSides, 1, room);
        const bool pinch = !across;
        if (pinch) across = ClearCutAcross(variables, view, BetweenAtSidesAtAPinch, 0.5f, room);
        if (across) view.Position.x += *across;
        // The move across may bring longer columns into view.
        const bool cutUp = Overflow(variables, size).y > Slack;
        const Rect clear = ClearView(variables, view);
        const Rect shown = ShownBetweenBars(variables, view);
        const Reach ends = TilesAcrossView(variables, clear, 1);
        // A board cut at both ends shows neither of them whole: where it cannot show whole, it is cut at one end only
        // if it can be, at the one with fewer tiles, and a cut at both ends is the less clear.
        constexpr float Sliver = 0.05f;
        const bool bothEnds = ends && ends->second > shown.Max().y + Sliver && ends->first < shown.Min.y - Sliver;
        // A cut at both ends that hides more tiles than as many rows at one end would, as on a picture narrow at its
        // foot, tucks a row of the wide end under a bar for nothing: it ranks after a clean cut at the narrow end,
        // which another size finds. On a board alike at both ends it costs nothing, and the clearer columns still
        // decide.
        bool wasteful = false;
        if (bothEnds) {
            const Rect board = Board(variables);
            const float high = board.Max().y;
            const float low = board.Min.y;
            const float deep = (high - shown.Max().y) + (shown.Min.y - low);
            const auto rowsIn = [&](float from, float to) {
                return tiles.In(Rect::Between(Vector2(board.Min.x, from), Vector2(board.Max().x, to)));
            };
            constexpr float Worth = 1;
            const float hidden = rowsIn(shown.Max().y, high) + rowsIn(low, shown.Min.y);
            wasteful = std::min(rowsIn(high - deep, high), rowsIn(low, low + deep)) < hidden - Worth;
        }
        const bool clean = !cutUp || (up && EndsCutClearly(variables, view, ends, clear, Between));
        const bool nearRows = !clean && EndsCutClearly(variables, view, ends, clear, NearBetween);
        const bool quarter = !clean && !nearRows && !bothEnds && EndsCutClearly(variables, view, ends, clear, Quarter);
        const int rows = clean ? (bothEnds ? (wasteful ? 2 : 1) : 0) : nearRows ? 3 : quarter ? 4 : 5;
        choice.RowsClean = clean;
        choice.BothEnds = bothEnds;
        choice.TilesHidden = tiles.Total() - tiles.In(shown);
        const int columns = !across ? 3 : pinch ? 2 : near ? 0 : 1;
        choice.Grade = Grades[columns][rows];
        // A view that shows an end whole shows only the rows there, which on a ragged outline may not reach every
        // column, and stands on the middle of their tiles, which may lie off the board's middle: it must still hold
        // every column.
        const Rect board = Board(variables);
        const bool everyColumn =
            board.Min.x >= shown.Min.x - ReadsAsEnding && board.Max().x <= shown.Max().x + ReadsAsEnding;
        const bool atOneEnd = cutUp && !bothEnds;
        choice.HidesColumns = columnsFit && !(wholeAcross && (everyColumn || !atOneEnd));
        const SidesCut sides = CutAcross(variables, view);
        choice.WaysCut = (cutUp ? 1 : 0) + (!wholeAcross && (sides.Left || sides.Right) ? 1 : 0);
        // Of those near enough, the one whose edges lie nearest between the lines, as a size that holds a whole
        // number of columns or rows between its edges.
        const float off = std::max({amongEmpty ? 0 : OffBetween(sides.LeftPastClear, sides.LeftPastClear),
                                    amongEmpty ? 0 : OffBetween(sides.RightPastClear, sides.RightPastClear),
                                    ends ? OffBetween(ends->second - clear.Max().y, ends->second - shown.Max().y) : 0,
                                    ends ? OffBetween(clear.Min.y - ends->first, shown.Min.y - ends->first) : 0});
        // Each move in view a little better, up to a few: enough to start on without a search.
        constexpr float PerMove = 0.01f;
        constexpr int Moves = 5;
        const int moves = FreeArrowsShown(variables, view, free);
        choice.Idle = !free.IsEmpty() && moves == 0;
        // And the less room kept past a whole end for a cut between two rows at the other, the better.
        choice.Cost = std::abs(size / start.Size - 1) + 0.3f * std::abs(across.value_or(0)) + 2 * off + room -
                      PerMove * static_cast<float>(std::min(moves, Moves));
        return choice;
    };
    // A view cut clearly that shows no move may show one moved by whole rows and columns, which keeps its cuts where
    // they are: the nearest such move that still rests there, cut as clearly. Sought only where every other framing
    // slices a row's face at an end for the sake of a move in sight, as under a row of offers' icons and a banner.
    bool byWholeTiles = false;
    const auto toAMove = [&](const Choice& choice) {
        constexpr int RowsAway = 4;
        constexpr int ColumnsAway = 2;
        if (!choice.Idle || !choice.RowsClean) return choice;
        List<Vector2> moves;
        for (int up = -RowsAway; up <= RowsAway; ++up) {
            for (int across = -ColumnsAway; across <= ColumnsAway; ++across) {
                if (up != 0 || across != 0) moves.Add(Vector2(static_cast<float>(across), static_cast<float>(up)));
            }
        }
        std::ranges::stable_sort(moves, {}, [](Vector2 move) { return Length(move); });
        for (const Vector2 move : moves) {
            const CameraPlacement moved{choice.View.Position + move, choice.View.Size};
            if (FreeArrowsShown(variables, moved, free) == 0) continue;
            const Choice there = frame(moved.Size, moved, false);
            if (!there.Idle && there.RowsClean && there.BothEnds == choice.BothEnds && there.Grade <= choice.Grade &&
                (!there.HidesColumns || choice.HidesColumns))
                return there;
        }
        return choice;
    };
    const auto choose = [&](float size) {
        const CameraPlacement from = onMove.value_or(start);
        const Choice framed = frame(size, from, !onMove);
        const Choice choice = byWholeTiles ? toAMove(framed) : framed;
        // The sizes that show every column may hold none whose one cut end falls between two rows: a view cut at both
        // ends, from the board's middle up, may fall between two at each, and where it hides fewer tiles, as on a
        // board as wide at both ends, it is the cleaner.
        if (!columnsFit || choice.HidesColumns || choice.RowsClean) return choice;
        constexpr float Worth = 0.5f;
        const Rect board = Board(variables);
        if (!choice.BothEnds) {
            const CameraPlacement middle{{from.Position.x, board.Center().y + ShiftForBars(variables, from.Size).y},
                                         from.Size};
            const Choice both = frame(size, middle, false);
            const bool better = both.BothEnds && both.RowsClean && (!both.Idle || choice.Idle) &&
                                both.TilesHidden < choice.TilesHidden - Worth;
            return better ? both : choice;
        }
        // Nor may those sizes cut both ends between two rows, as where a banner's strip under the boosters leaves room
        // for none: the board is cut at one end only, between two rows, its other end whole, at the end with fewer
        // tiles where both will do, rather than through a row's face at both.
        if (!roomy) return choice;
        std::optional<Choice> atOneEnd;
        for (const bool top : {true, false}) {
            const float half = size * ClearPerSize(variables).y;
            const float soft = size * SoftPerSize().y;
            const float middle = top ? board.Max().y + soft - half : board.Min.y - soft + half;
            const Choice end = frame(size, {{from.Position.x, middle + ShiftForBars(variables, size).y}, size}, false);
            if (end.HidesColumns || !end.RowsClean || end.BothEnds || (end.Idle && !choice.Idle)) continue;
            const bool fewer = atOneEnd && end.TilesHidden < atOneEnd->TilesHidden - Worth;
            const bool alike = atOneEnd && end.TilesHidden < atOneEnd->TilesHidden + Worth;
            if (!atOneEnd || fewer || (alike && end < *atOneEnd)) atOneEnd = end;
        }
        return atOneEnd ? *atOneEnd : choice;
    };
    // The clearest cut near the size given, a little closer, or a little farther out where its tiles can still be
    // touched.
    constexpr float Closest = 0.87f;
    constexpr float Step = 0.005f;
    const float most = farthest;
    // Cut clearly at the ends, and at the sides near enough between two columns though a tile's move off the view
    // given.
    const int NearAtSides = Grades[1][0];
    // A cut that shows more than a line fewer, along a way that it cuts the board, than a view as far out as a tile can
    // be touched holds gives way to one that shows a line fewer at most and is cut as clearly, or near enough, where
    // there is one: a clean cut a little closer in hid a column and more that a finger could have played at once.
    const float fewest = FewestLinesLost(variables, farthest);
    // The sizes tried lie a little apart, so that the rows between the bars of a view cut at its ends fill them only to
    // within the gap between two tiles' faces, and a face can stand flush with a bar's ground: drawn in or out by less
    // than that step, where it cuts the board as clearly, the bars' grounds fall right between two rows.
    const auto onTheLines = [&](const Choice& chosen) {
        constexpr int Fine = 10;
        Choice best = chosen;
        float bestOff = EndsOffLines(variables, chosen.View);
        const auto tier = [](const Choice& choice) {
            return std::tuple(choice.Idle, choice.HidesColumns, choice.Grade, choice.WaysCut);
        };
        for (int nth = 1; nth <= Fine && chosen.RowsClean && bestOff > Exactly; ++nth) {
            for (const int way : {1, -1}) {
                const float size = chosen.View.Size + static_cast<float>(way * nth) * start.Size * Step / Fine;
                if (size > most) continue;
                const Choice near = choose(size);
                const float off = EndsOffLines(variables, near.View);
                if (near.RowsClean && tier(near) <= tier(chosen) && off < bestOff - Tolerance) {
                    best = near;
                    bestOff = off;
                }
            }
        }
        return best;
    };
    // Of the sizes from `closest` out.
    const auto search = [&](float closest) {
        Choice best = choose(std::max(start.Size, closest));
        for (float size = std::max(start.Size * Closest, closest); size <= most + Step * start.Size;
             size += start.Size * Step) {
            // One that cuts the board no way is the whole board's view, which comes after the clear cuts.
            if (const Choice choice = choose(std::min(size, most)); choice.WaysCut > 0) best = std::min(best, choice);
        }
        if (best.View.Size >= fewest - Slack) return onTheLines(best);
        std::optional<Choice> nearer;
        for (float size = std::max(fewest, closest); size <= most + Step * start.Size; size += start.Size * Step) {
            const Choice choice = choose(std::min(size, most));
            if (choice.WaysCut == 0 || choice.Idle || choice.Grade > std::max(best.Grade, NearAtSides)) continue;
            if (!nearer || choice < *nearer) nearer = choice;
        }
        return onTheLines(nearer ? *nearer : best);
    };
    // The columns that a view shows whole between the window's sides.
    const auto columnsShown = [&](const Choice& choice) {
        const Rect shown = ShownBetweenBars(variables, choice.View);
        const Rect board = Board(variables);
        const float from = std::max(std::ceil(shown.Min.x - 0.5f), board.Min.x + 0.5f);
        const float to = std::min(std::floor(shown.Max().x + 0.5f), board.Max().x + 0.5f);
        return static_cast<int>(std::max(to - from, 0.0f));
    };
    // Where the rows between the bars are cut between two only at a size closer in, one that hides a column, a view
    // that keeps a little room past a whole end may stand farther out with that column in view, its tiles still big
    // enough to touch, so long as it cuts the board as clearly. Only a view farther out can hold more columns, so
    // beside a clean cut that search looks no closer in, as each size tried costs a framing of the board.
    const auto searchClean = [&] {
        const Choice best = search(0);
        const bool clean = best.RowsClean && !best.HidesColumns;
        if (clean && best.View.Size >= most - Slack) return best;
        roomy = true;
        const Choice withRoom = search(clean ? best.View.Size + Slack : 0);
        roomy = false;
        const bool wider = columnsShown(withRoom) > columnsShown(best);
        return withRoom.RowsClean && !withRoom.HidesColumns && withRoom < best && (wider || !clean) ? withRoom : best;
    };
    // Where the view chosen shows a move but an end of it lies off the line between two rows by more than still
    // reads as the row's end, the search runs once more with each view cut clearly that shows none moved by whole
    // rows and columns onto one; its best is taken where it shows a move, cuts the rows between two and ranks before
    // the one chosen. With no arrow free there is no move to look for.
    const auto movedOnto = [&](const Choice& chosen) {
        if (free.IsEmpty() || chosen.Idle || EndsOffLines(variables, chosen.View) <= ReadsAsEnding) return chosen;
        onMove.reset();
        byWholeTiles = true;
        const Choice moved = searchClean();
        byWholeTiles = false;
        return !moved.Idle && moved.RowsClean && moved < chosen ? moved : chosen;
    };
    const Choice best = searchClean();
    if (!best.Idle) return movedOnto(best).View;
    // None from the bulk of the tiles shows a move: the view stands on the one nearest the middle of what it showed,
    // as far out as a tile can be touched, and is framed from there.
    const Vector2 middle = ShownBetweenBars(variables, best.View).Center();
    const auto nearest = std::ranges::min_element(free, {}, [&](Vector2Int cell) {
        return Length(Vector2(static_cast<float>(cell.x), static_cast<float>(cell.y)) - middle);
    });
    const Vector2 arrow(static_cast<float>(nearest->x), static_cast<float>(nearest->y));
    onMove = CameraPlacement{start.Position + arrow - ShownBetweenBars(variables, start).Center(), start.Size};
    return movedOnto(std::min(best, searchClean())).View;
}

}  // namespace Code::CameraRules
