#include "ui/widgets/camera_extensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "engine/render/screen.h"
#include "views/level/board/meta_camera_view.h"

namespace Code::CameraExtensions {
namespace {

float Aspect() {
    return Screen::Size().x / Screen::Size().y;
}

PictureFrame FrameOf(const GameVariables& variables) {
    PictureFrame frame{variables.ImageRect, variables.SafeAreaTop, variables.SafeAreaBottom};
    if (variables.CameraView) frame.MaxSize = variables.TouchableSize;
    return frame;
}

float VisibleFraction(const PictureFrame& frame) {
    return 1 - (frame.SafeAreaTop + frame.SafeAreaBottom);
}

}  // namespace

CameraPlacement GetCameraPos(const PictureFrame& frame, float startSize, Vector2 focus) {
    const Rect& picture = frame.ImageRect;
    const float size = std::min({startSize, picture.Width() / Aspect() / 2, picture.Height() / 2, frame.MaxSize});
    const Vector2 reach{size * Aspect(), size * VisibleFraction(frame)};
    return {glm::min(glm::max(focus, picture.Min + reach), picture.Max() - reach), size};
}

CameraPlacement GetCameraPos(const GameVariables& variables, float startSize, Vector2 focus) {
    return GetCameraPos(FrameOf(variables), startSize, focus);
}

Vector2 FrameOnBoard(const GameVariables& variables, float size, Vector2 point) {
    const Rect board = CameraRules::Board(variables);
    // What the bars leave clear.
    const Vector2 reach{size * Aspect(), size * (1 - variables.SafeAreaTop - variables.SafeAreaBottom)};
    // Where the board goes on past the view, its own edge line at a side or an end stands clear of the soft edge
    // there, never under it as though it went on.
    const Vector2 soft = CameraRules::SoftEdges(size);
    Vector2 middle;
    for (int axis = 0; axis < 2; ++axis) {
        const bool fits = board.Size[axis] <= 2 * reach[axis];
        const float low = board.Min[axis] + reach[axis] - soft[axis];
        const float high = board.Max()[axis] - reach[axis] + soft[axis];
        middle[axis] = fits ? board.Center()[axis] : std::clamp(point[axis], low, high);
    }
    // On the tiles in the rows and columns in view, as a drag keeps it, where the picture's outline is ragged.
    middle += CameraRules::KeepBoardInView(variables, Rect::Between(middle - reach, middle + reach));
    // The bars differ, so what shows between them is off the middle of the view.
    return middle - Vector2(0, size * (variables.SafeAreaBottom - variables.SafeAreaTop));
}

CameraPlacement StartAcross(const GameVariables& variables, CameraPlacement start, const List<Vector2Int>& cells) {
    // The picture's cells in the rows that show between the bars, and in all of them.
    const float middle = start.Position.y - start.Size * (variables.SafeAreaTop - variables.SafeAreaBottom);
    const float rows = start.Size * (1 - variables.SafeAreaTop - variables.SafeAreaBottom);
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    float leftmost = left;
    float rightmost = right;
    for (const Vector2Int cell : cells) {
        const float x = static_cast<float>(cell.x);
        leftmost = std::min(leftmost, x - 0.5f);
        rightmost = std::max(rightmost, x + 0.5f);
        if (std::abs(static_cast<float>(cell.y) - middle) > rows + 0.5f) continue;
        left = std::min(left, x - 0.5f);
        right = std::max(right, x + 0.5f);
    }
    const float clear = 2 * start.Size * Aspect();
    // A picture that shows whole across stays on the board's middle. One cut at its sides stands on the middle of what
    // shows of it, as far as the picture reaches at each side: its cells there may lie well off the board's middle.
    if (left > right || rightmost - leftmost <= clear) return start;
    start.Position.x = std::clamp((left + right) / 2, leftmost + clear / 2, rightmost - clear / 2);
    return start;
}

namespace {

// The view of that size toward the magnet's side, on the board, without regard to where its ends cut the rows.
Vector2 TowardSide(const GameVariables& variables, MagnetSide side, const ZoomOutCameraData& view) {
    const Rect& picture = variables.ImageRect;
    Vector2 focus = view.CenterPosition;
    if (side == MagnetSide::Up) focus.y = picture.Max().y - view.CroppedCameraSize;
    if (side == MagnetSide::Down) focus.y = picture.Min.y + view.CroppedCameraSize;
    if (side == MagnetSide::Left) focus.x = picture.Min.x + view.HalfWidth;
    if (side == MagnetSide::Right) focus.x = picture.Max().x - view.HalfWidth;
    return FrameOnBoard(variables, view.CameraSize, focus);
}

// The side's place in what `CameraRules::PastSoftEdges` measures.
int EdgeOf(MagnetSide side) {
    return side == MagnetSide::Left ? 0 : side == MagnetSide::Right ? 1 : side == MagnetSide::Down ? 2 : 3;
}

// Where a view comes to rest once let go.
CameraPlacement Rested(const GameVariables& variables, CameraPlacement view) {
    const float middle = view.Size * (variables.SafeAreaBottom - variables.SafeAreaTop);
    const Vector2 reach{view.Size * Aspect(), view.Size * (1 - variables.SafeAreaTop - variables.SafeAreaBottom)};
    const Vector2 centre = view.Position + Vector2(0, middle);
    constexpr float Still = 0.01f;
    const Vector2 move = CameraRules::RestingMove(variables, Rect::Between(centre - reach, centre + reach));
    if (Length(move) > Still) view.Position += move;
    return view;
}

// The arrows left to play, counted by cells, so that many views may be asked quickly how many of them they show.
class PlayCount {
public:
    explicit PlayCount(const List<Vector2Int>& cells) {
        if (cells.IsEmpty()) return;
        _min = cells.First();
        Vector2Int max = _min;
        for (const Vector2Int cell : cells) {
            _min = glm::min(_min, cell);
            max = glm::max(max, cell);
        }
        _size = max - _min + Vector2Int(1);
        _sums = List<int>::Filled((_size.x + 1) * (_size.y + 1), 0);
        for (const Vector2Int cell : cells) ++_sums[Index(cell - _min + Vector2Int(1))];
        for (int y = 1; y <= _size.y; ++y) {
            for (int x = 1; x <= _size.x; ++x) {
                _sums[Index({x, y})] +=
                    _sums[Index({x - 1, y})] + _sums[Index({x, y - 1})] - _sums[Index({x - 1, y - 1})];
            }
        }
    }

    bool IsEmpty() const { return _sums.IsEmpty(); }
    /// The tiles from the first to the last, both ways.
    Vector2 Extent() const { return Vector2(_size); }

    /// A hair over the edge still reads as whole.
    static inline const float Hair = ShownPastEdges.x;
    /// Most of it in view still reads, and takes a tap.
    static inline const float Most = ShownPastEdges.y;

    /// How many lie whole within that reach of the middle, or no farther past its edge than `over` across and up.
    int Shown(Vector2 middle, Vector2 reach, Vector2 over = Vector2(Hair)) const {
        if (IsEmpty()) return 0;
        const Vector2 low = glm::ceil(middle - reach + Vector2(0.5f) - over) - Vector2(_min);
        const Vector2 high = glm::floor(middle + reach - Vector2(0.5f) + over) - Vector2(_min);
        const Vector2Int from = glm::clamp(Vector2Int(low), Vector2Int(0), _size);
        const Vector2Int to = glm::clamp(Vector2Int(high) + Vector2Int(1), Vector2Int(0), _size);
        if (from.x >= to.x || from.y >= to.y) return 0;
        return _sums[Index(to)] - _sums[Index({from.x, to.y})] - _sums[Index({to.x, from.y})] + _sums[Index(from)];
    }

private:
    int Index(Vector2Int at) const { return at.y * (_size.x + 1) + at.x; }

    Vector2Int _min{0, 0};
    Vector2Int _size{0, 0};
    // Of the cells below and left of each corner.
    List<int> _sums;
};

// A view of the size asked toward where play goes on, and the side of the board that it frames whole, if any.
struct PlayFraming {
    Vector2 Position;
    MagnetSide Side = MagnetSide::None;
    /// It shows nearly as many of the arrows left as any view of its size does.
    bool Nearly = true;
};

// The views of that size toward where play goes on once the pull is over, the first to try first: toward the side, as
// the pull's arrows leave by it, which may not show nearly as many of the arrows left as any view does; then toward
// the other sides, which lie on the board's edges as well, and last a few of those between, each where it does.
List<PlayFraming> TowardPlay(const GameVariables& variables, MagnetSide side, const ZoomOutCameraData& view,
                             const PlayCount& play) {
    const Vector2 sideward = TowardSide(variables, side, view);
    if (play.IsEmpty()) return {{sideward, side}};
    const float size = view.CameraSize;
    const Vector2 reach{size * Aspect(), size * (1 - variables.SafeAreaTop - variables.SafeAreaBottom)};
    const Vector2 lift{0, size * (variables.SafeAreaBottom - variables.SafeAreaTop)};
    const Rect board = CameraRules::Board(variables);
    const Vector2 soft = CameraRules::SoftEdges(size);
    // The middles that the view may stand on, as `FrameOnBoard` keeps it on the board, a quarter of a tile apart.
    constexpr float Pace = 0.25f;
    std::array<List<float>, 2> middles;
    for (int axis = 0; axis < 2; ++axis) {
        if (board.Size[axis] <= 2 * reach[axis]) {
            middles[axis].Add(board.Center()[axis]);
            continue;
        }
        const float low = board.Min[axis] + reach[axis] - soft[axis];
        const float high = board.Max()[axis] - reach[axis] + soft[axis];
        for (float at = low; at < high; at += Pace) middles[axis].Add(at);
        middles[axis].Add(high);
    }
    struct Counted {
        PlayFraming Framing;
        int Shown = 0;
    };
    List<Counted> sides;
    for (const MagnetSide edge : {side, MagnetSide::Up, MagnetSide::Down, MagnetSide::Left, MagnetSide::Right}) {
        if (edge == side && !sides.IsEmpty()) continue;
        const Vector2 framed = edge == side ? sideward : TowardSide(variables, edge, view);
        sides.Add({{framed, edge}, play.Shown(framed + lift, reach)});
    }
    List<Counted> between;
    for (const float x : middles[0]) {
        for (const float y : middles[1]) between.Add({{{x, y}, MagnetSide::None}, play.Shown({x, y}, reach)});
    }
    int most = 0;
    for (const Counted& one : sides) most = std::max(most, one.Shown);
    for (const Counted& one : between) most = std::max(most, one.Shown);
    // Nearly as many: a view that shows fewer still holds its own where it would cut the board more cleanly.
    constexpr float Plainly = 0.85f;
    const auto nearly = [&](const Counted& one) { return static_cast<float>(one.Shown) >= Plainly * most; };
    List<PlayFraming> framings;
    framings.Add(sides.First().Framing);
    framings.First().Nearly = nearly(sides.First());
    std::stable_sort(sides.begin() + 1, sides.end(),
                     [](const Counted& a, const Counted& b) { return a.Shown > b.Shown; });
    for (int index = 1; index < sides.Count(); ++index) {
        if (nearly(sides[index])) framings.Add(sides[index].Framing);
    }
    // Of those between, a few that show the most, each a tile or more from the others.
    constexpr int Few = 4;
    std::stable_sort(between.begin(), between.end(),
                     [](const Counted& a, const Counted& b) { return a.Shown > b.Shown; });
    List<Vector2> taken;
    for (const Counted& one : between) {
        if (taken.Count() == Few || !nearly(one)) break;
        if (std::any_of(taken.begin(), taken.end(),
                        [&](Vector2 at) { return Length(at - one.Framing.Position) < 1; })) {
            continue;
        }
        taken.Add(one.Framing.Position);
        framings.Add({FrameOnBoard(variables, size, one.Framing.Position), MagnetSide::None});
    }
    return framings;
}

// How far a view's cut ends and sides lie off the lines between two rows or columns, the farther of the two.
float OffLines(const GameVariables& variables, CameraPlacement at) {
    return std::max(CameraRules::EndsOffLines(variables, at), CameraRules::SidesOffLines(variables, at));
}

// The same for a view that frames a side whole: the cut across from that side weighs first, and the two cuts along it
// share what is left over. Toward a side, the window's other side falls between two columns first; toward an end,
// the bar's ground at the other end falls between two rows first, as a row cut under a bar reads as though it were the
// board's last.
float OffLinesToward(const GameVariables& variables, MagnetSide framing, CameraPlacement at) {
    constexpr float Share = 0.4f;
    const float ends = CameraRules::EndsOffLines(variables, at);
    const float sides = CameraRules::SidesOffLines(variables, at);
    if (framing == MagnetSide::Left || framing == MagnetSide::Right) return std::max(sides, Share * ends);
    if (framing == MagnetSide::Up || framing == MagnetSide::Down) return std::max(ends, Share * sides);
    return std::max(ends, sides);
}

// How far a view's cut ends and sides lie off the lines between two rows or columns: the farther of the two, then the
// nearer.
struct CutsOff {
    float Farther = std::numeric_limits<float>::infinity();
    float Nearer = std::numeric_limits<float>::infinity();

    CutsOff() = default;
    CutsOff(const GameVariables& variables, CameraPlacement at) {
        const float ends = CameraRules::EndsOffLines(variables, at);
        const float sides = CameraRules::SidesOffLines(variables, at);
        Farther = std::max(ends, sides);
        Nearer = std::min(ends, sides);
    }
    /// Plainly nearer the lines than `other`: a little nearer counts only where it is plainly so.
    bool Beats(const CutsOff& other) const {
        constexpr float Plainly = 0.01f;
        return Farther < other.Farther - Plainly ||
               (Farther <= other.Farther + Plainly && Nearer < other.Nearer - Plainly);
    }
};

// How many of the arrows left to play a view shows, whole or no farther past its edges than `over` across and up.
int PlayShown(const GameVariables& variables, CameraPlacement at, const PlayCount& play,
              Vector2 over = Vector2(PlayCount::Hair)) {
    const float clear = 1 - variables.SafeAreaTop - variables.SafeAreaBottom;
    const Vector2 lift{0, at.Size * (variables.SafeAreaBottom - variables.SafeAreaTop)};
    return play.Shown(at.Position + lift, {at.Size * Aspect(), at.Size * clear}, over);
}

// Where no whole number of rows fits between the bars, both ends cut: the view stood up or down by as much as half a
// row, to where the farther of its two ends lies plainly nearer a line, its sides where they were and no fewer than
// `shown` of the play left in view; none where no such place lies nearer.
std::optional<CameraPlacement> EndsShareLeftoverRow(const GameVariables& variables, CameraPlacement from,
                                                    const PlayCount& play, int shown) {
    constexpr float Pace = 0.05f;
    constexpr float Plainly = 0.01f;
    std::optional<CameraPlacement> shared;
    float ends = CameraRules::EndsOffLines(variables, from);
    for (float by = -0.5f; by <= 0.5f + 1e-4f; by += Pace) {
        const CameraPlacement moved = Rested(variables, {from.Position + Vector2(0, by), from.Size});
        if (moved.Position.x != from.Position.x || PlayShown(variables, moved, play) < shown) continue;
        const float movedEnds = CameraRules::EndsOffLines(variables, moved);
        if (movedEnds < ends - Plainly) {
            ends = movedEnds;
            shared = moved;
        }
    }
    return shared;
}

// A view cut between lines, moved by whole tiles, which keeps its cuts between lines, where that shows more of the
// play left: a cut may else hide a line of it under a bar or at the window's side. One that frames a side whole moves
// only along that side, and brings in no line that goes on past it.
CameraPlacement ShowMorePlay(const GameVariables& variables, CameraPlacement at, const PlayCount& play,
                             MagnetSide side) {
    if (play.IsEmpty()) return at;
    const bool alongRows = side == MagnetSide::Up || side == MagnetSide::Down;
    const bool alongColumns = side == MagnetSide::Left || side == MagnetSide::Right;
    constexpr int Reach = 2;
    constexpr float Still = 0.01f;
    // Cut as clearly as it was: by the same measure where that found its cuts clear, else no farther off the lines.
    const auto clearly = [&](CameraPlacement view, bool pinch) {
        const std::optional<float> ends = CameraRules::ClearCutAtEnds(variables, view, pinch);
        const std::optional<float> sides = CameraRules::ClearCutAtSides(variables, view, pinch);
        return ends && sides && std::abs(*ends) <= Still && std::abs(*sides) <= Still;
    };
    const bool wasClear = clearly(at, false);
    const bool wasClearAtAPinch = wasClear || clearly(at, true);
    const float ends = CameraRules::EndsOffLines(variables, at) + Still;
    const float sides = CameraRules::SidesOffLines(variables, at) + Still;
    const auto past = [&](CameraPlacement view) {
        return side == MagnetSide::None ? 0 : CameraRules::PastSoftEdges(variables, view)[EdgeOf(side)];
    };
    const float hidden = std::max(past(at), Still);
    CameraPlacement best = at;
    int most = PlayShown(variables, at, play);
    float nearest = 0;
    for (int x = alongColumns ? 0 : -Reach; x <= (alongColumns ? 0 : Reach); ++x) {
        for (int y = alongRows ? 0 : -Reach; y <= (alongRows ? 0 : Reach); ++y) {
            // Where it comes to rest, as on the picture's edge where it would show the empty grid past it.
            CameraPlacement moved = at;
            moved.Position += Vector2(x, y);
            moved = Rested(variables, moved);
            const int shown = PlayShown(variables, moved, play);
            const float away = Length(moved.Position - at.Position);
            if (shown < most || (shown == most && away >= nearest)) continue;
            const bool asClear = wasClear ? clearly(moved, false) : !wasClearAtAPinch || clearly(moved, true);
            // Nor farther off the lines for it, where the lines that it shows reach on differently.
            const bool asNear = CameraRules::EndsOffLines(variables, moved) <= ends &&
                                CameraRules::SidesOffLines(variables, moved) <= sides;
            if (!asClear || !asNear || past(moved) > hidden ||
                Length(Rested(variables, moved).Position - moved.Position) > Still) {
                continue;
            }
            best = moved;
            most = shown;
            nearest = away;
        }
    }
    return best;
}

ZoomOutCameraData Resized(ZoomOutCameraData view, float size) {
    view.CroppedCameraSize *= size / view.CameraSize;
    view.HalfWidth *= size / view.CameraSize;
    view.CameraSize = size;
    return view;
}

}  // namespace

Vector2 MagnetFocus(const GameVariables& variables, MagnetSide side, const ZoomOutCameraData& view) {
    const Vector2 framed = TowardSide(variables, side, view);
    // Where the board goes on past an end, the bar's ground there falls between two rows, as where play opens, so
    // that no row lies half under the bar, its arrows showing as though they were the board's last.
    const CameraPlacement at{framed, view.CameraSize};
    std::optional<float> cut = CameraRules::ClearCutAtEnds(variables, at);
    if (!cut) cut = CameraRules::ClearCutAtEnds(variables, at, true);
    return framed + Vector2(0, cut.value_or(0));
}

Vector2 MagnetFocus(const GameVariables& variables, MagnetSide side, float size) {
    return MagnetFocus(variables, side, Resized(GetZoomOutCameraData(variables), size));
}

namespace {

// The closest the magnet's view may come: drawn in a little from the view before the pull, where nothing farther out
// cuts the board cleanly, and not far in from the size drawn out. Its tiles only grow, and the side pulled to is still
// framed.
float ClosestMagnetSize(const ZoomOutCameraData& view, float now) {
    constexpr float DrawnIn = 0.95f;
    constexpr float Closest = 0.87f;
    return std::max(now * DrawnIn, view.CameraSize * Closest);
}

// The magnet's view, and whether it cuts the board near enough between its lines.
std::pair<CameraPlacement, bool> SearchMagnetView(const GameVariables& variables, MagnetSide side,
                                                  const ZoomOutCameraData& view, float farthest, float now,
                                                  const List<Vector2Int>& play) {
    // The magnet draws out: to the size drawn out, or to the view before the pull where that was farther, or a little
    // farther where that cuts the rows between two at an end that the board goes on past, no farther than a tile can be
    // touched at; where no size out there cuts cleanly, a little in from it will do as well, no closer than
    // `ClosestMagnetSize`. It keeps the columns at the sides cut between two as well, or at a pinch near that: a size
    // that suits the rows alone would else leave a sliver of a tile at a side. Pulled up or down it moves across a
    // little for that where the board goes on past both sides. Pulled to a side it keeps that side's column whole at
    // the window's edge, so no move across will do, and only a size whose other side falls between two columns where it
    // stands, or else the one whose other side falls nearest that line.
    constexpr float Step = 0.005f;
    constexpr float Still = 0.01f;
    const PlayCount left(play);
    float least = std::max(view.CameraSize, now);
    const float most = std::max(least, farthest);
    // Out as far as shows all the arrows left to play, where play may open that far.
    if (!left.IsEmpty()) {
        const Vector2 room{2 * Aspect(), 2 * (1 - variables.SafeAreaTop - variables.SafeAreaBottom)};
        const Vector2 holds = left.Extent() / room;
        const float all = std::max(holds.x, holds.y);
        if (all <= most) least = std::max(least, all);
    }
    const float closest = ClosestMagnetSize(view, now);
    // The sizes tried: out from there as far as play may open, then in from it as far as `closest`.
    List<float> sizes;
    const auto outward = [&](float from, float to) {
        for (int step = 0; from * (1 + static_cast<float>(step) * Step) <= to + 1e-4f; ++step) {
            sizes.Add(std::min(to, from * (1 + static_cast<float>(step) * Step)));
        }
    };
    outward(least, most);
    for (int step = 1; least * (1 - static_cast<float>(step) * Step) >= closest - 1e-4f; ++step) {
        sizes.Add(least * (1 - static_cast<float>(step) * Step));
    }
    // A view already drawn out, as after a pull, may hold all but a sliver of the board up: it stands on the board's
    // middle that way, with both its end rows under the soft edges, so that the side pulled to shows whole at no size
    // near it. Last of all, where none does, it draws out to show the board whole that way, as far as play would open
    // the whole board.
    const int near = sizes.Count();
    const Vector2 whole = CameraRules::WholeAlong(variables);
    const float fitsOneWay = std::min(whole.x, whole.y);
    const float utmost = farthest;
    if (fitsOneWay <= utmost) outward(std::max(fitsOneWay, most), utmost);
    // The side that the size weighed frames whole: the side pulled to, or another where the play left lies there, or
    // none where it lies between.
    MagnetSide framing = side;
    const auto across = [&](CameraPlacement at, bool pinch) -> std::optional<CameraPlacement> {
        const bool toASide = framing == MagnetSide::Left || framing == MagnetSide::Right;
        const std::optional<float> move = CameraRules::ClearCutAtSides(variables, at, pinch);
        if (!move || (toASide && std::abs(*move) > Still)) return std::nullopt;
        at.Position.x += *move;
        return ShowMorePlay(variables, at, left, framing);
    };
    // Where no size cuts the board clearly both ways, as a pull from a view already drawn out leaves few sizes to try,
    // the one whose ends and sides lie nearest between two lines, the rows cut at a pinch where they must be.
    // Toward a side, the window's other side cut cleanly between two columns comes first, and the two ends share what
    // is left over: a room between the bars that holds no whole number of rows at the sizes that cut the columns
    // cleanly leaves each end cut a little more than a side may be. Toward an end, the other end's row comes first in
    // the same way, and the window's sides share what is left over across.
    const auto offLines = [&](CameraPlacement at) { return OffLinesToward(variables, framing, at); };
    constexpr float NearEnough = 0.05f;
    std::optional<CameraPlacement> nearest;
    float nearestOff = std::numeric_limits<float>::infinity();
    const auto weigh = [&](CameraPlacement at) {
        // A little nearer counts only where it is plainly nearer, so that the size drawn out is kept on a tie.
        constexpr float Plainly = 0.01f;
        // Each is weighed where it comes to rest, back on the tiles, as a drag leaves it.
        at = Rested(variables, at);
        if (framing != MagnetSide::None) {
            // Where the rows or columns that a cut at the ends brought into view reach past the side pulled to, the
            // view goes on that way until they end clear of its soft edge.
            const int edge = EdgeOf(framing);
            const float past = CameraRules::PastSoftEdges(variables, at)[edge];
            if (past > Still) {
                at.Position[edge < 2 ? 0 : 1] += edge % 2 == 0 ? -past : past;
                at = Rested(variables, at);
            }
        }
        if (framing == MagnetSide::Left || framing == MagnetSide::Right) {
            // Its sides stay where they are, and the ends share the rows left over, with as much of the play in view.
            if (const auto shared = EndsShareLeftoverRow(variables, at, left, PlayShown(variables, at, left)))
                at = *shared;
        }
        // One that still leaves the side pulled to under its soft edge comes after every one that shows it whole.
        const float hidden =
            framing == MagnetSide::None ? 0 : CameraRules::PastSoftEdges(variables, at)[EdgeOf(framing)];
        const float off = offLines(at) + (hidden > Still ? 1 + hidden : 0);
        if (off < nearestOff - Plainly) {
            nearestOff = off;
            nearest = at;
        }
        // Near enough the lines, ends and sides alike, the first size met that is so will do: the least drawn out,
        // which leaves room for a pull after it to draw out farther.
        return hidden <= Still && OffLines(variables, at) <= NearEnough;
    };
    // A move across onto the lines keeps the play that the way framed: one that slides a way on the play left off it,
    // as half a tile or more to a line beside it can take a column of it past the window's side, is no framing of it.
    const auto keepsPlay = [&](CameraPlacement moved, Vector2 framed, float size) {
        constexpr float Plainly = 0.85f;
        return static_cast<float>(PlayShown(variables, moved, left)) >=
               Plainly * static_cast<float>(PlayShown(variables, {framed, size}, left));
    };
    // Each way toward the play at every size before the next way: the side pulled to first, at every size, then the
    // next that shows nearly as much of the play.
    List<List<PlayFraming>> towards;
    int ways = 0;
    for (const float size : sizes) {
        towards.Add(TowardPlay(variables, side, Resized(view, size), left));
        ways = std::max(ways, towards.Last().Count());
    }
    for (int way = 0; way < ways; ++way) {
        for (int index = 0; index < sizes.Count(); ++index) {
            const float size = sizes[index];
            // The sizes farther out only where none nearer shows the side pulled to whole.
            if (index == near && nearestOff < 1) break;
            if (way >= towards[index].Count() || !towards[index][way].Nearly) continue;
            const Vector2 framed = towards[index][way].Position;
            framing = towards[index][way].Side;
            const std::optional<float> cut = CameraRules::ClearCutAtEnds(variables, {framed, size});
            if (cut) {
                const CameraPlacement rows{framed + Vector2(0, *cut), size};
                // Only where the view stays once there: one that would come to rest elsewhere, as on the middle of a
                // board that it holds whole across, is weighed where it rests.
                const std::optional<CameraPlacement> clear = across(rows, false);
                if (clear && Rested(variables, *clear).Position == clear->Position && keepsPlay(*clear, framed, size)) {
                    return {*clear, true};
                }
                if (weigh(clear ? *clear : across(rows, true).value_or(rows))) return {*nearest, true};
                continue;
            }
            const CameraPlacement rows{
                framed + Vector2(0, CameraRules::ClearCutAtEnds(variables, {framed, size}, true).value_or(0)), size};
            if (weigh(across(rows, true).value_or(rows))) return {*nearest, true};
        }
    }
    if (nearest) return {*nearest, false};
    const Vector2 framed = left.IsEmpty() ? MagnetFocus(variables, side, Resized(view, least))
                                          : TowardPlay(variables, side, Resized(view, least), left).First().Position;
    return {{framed, least}, false};
}

}  // namespace

// The view of that size moved as little as brings every arrow left to play into it, clear of the soft edges or only
// between the bars and the window's sides, each whole or no farther past the edges than `over` across and up. Of the
// places that show them all, the one whose cut ends and sides lie nearest between two lines, then the nearest; none
// where no view of that size holds them all so.
std::optional<CameraPlacement> AllPlayAt(const GameVariables& variables, CameraPlacement at, const PlayCount& count,
                                         int total, Vector2 low, Vector2 high, bool clearOfSoftEdges, Vector2 over) {
    const Vector2 reach{at.Size * Aspect(), at.Size * (1 - variables.SafeAreaTop - variables.SafeAreaBottom)};
    const Vector2 lift{0, at.Size * (variables.SafeAreaBottom - variables.SafeAreaTop)};
    const Vector2 middle = at.Position + lift;
    const Vector2 soft = CameraRules::SoftEdges(at.Size);
    // The middles along each way that hold them all, a twentieth of a tile apart, after the one it stands on where it
    // does.
    constexpr float Pace = 0.05f;
    std::array<List<float>, 2> middles;
    for (int axis = 0; axis < 2; ++axis) {
        const float margin = (clearOfSoftEdges ? soft[axis] : 0.0f) - (over[axis] - PlayCount::Hair);
        const float from = high[axis] - reach[axis] + margin;
        const float to = low[axis] + reach[axis] - margin;
        if (from > to) return std::nullopt;
        if (middle[axis] >= from && middle[axis] <= to) middles[axis].Add(middle[axis]);
        for (float on = from; on < to; on += Pace) middles[axis].Add(on);
        middles[axis].Add(to);
    }
    // Across, then up, then both once more, each from the place the other chose: the cut at the sides hangs on the
    // place across and that at the ends on the place up, all but for the lines that each brings in.
    Vector2 chosen(middles[0].First(), middles[1].First());
    std::optional<CameraPlacement> best;
    CutsOff bestOff;
    for (int round = 0; round < 2; ++round) {
        for (int axis = 0; axis < 2; ++axis) {
            std::optional<float> pick;
            CutsOff pickOff;
            float pickAway = std::numeric_limits<float>::infinity();
            for (const float on : middles[axis]) {
                Vector2 place = chosen;
                place[axis] = on;
                // Where it comes to rest, which must still show them all.
                const CameraPlacement moved = Rested(variables, {place - lift, at.Size});
                if (PlayShown(variables, moved, count, over) < total) continue;
                // Where the farther cut lies as far off at every place, as an end row that must lie under a bar's
                // ground, the nearer one decides.
                const CutsOff off(variables, moved);
                const float away = Length(moved.Position - at.Position);
                if (off.Beats(pickOff) || (!pickOff.Beats(off) && away < pickAway)) {
                    pick = on;
                    if (off.Beats(pickOff)) pickOff = off;
                    pickAway = away;
                    if (off.Beats(bestOff)) {
                        best = moved;
                        bestOff = off;
                    }
                }
            }
            if (!pick) return best;
            chosen[axis] = *pick;
        }
    }
    return Rested(variables, {chosen - lift, at.Size});
}

// The view moved, and drawn out a little where that helps, to show every arrow left to play where one of its size or
// a little farther out, no farther than `most`, holds them all: at the first size that shows them with its cut ends and
// sides near enough between two lines, clear of the soft edges where it can, else at the one whose cuts lie nearest
// them. Where no size up to `most` shows them all whole, as where they reach from the board's end row, which rests
// clear of the soft edge, to one row short of its other end, the same with the farthest of them most of a tile in
// view: a line of arrows half under a bar's ground reads and takes a tap, one all but under it does not. A view that
// shows them all, or that no size up to `most` lets show them all so, stays as it is. Past `most`, the sizes from
// `wholeFrom` to `wholeTo`, at which the board shows whole up or across, are tried last.
CameraPlacement ShowAllPlay(const GameVariables& variables, CameraPlacement at, const List<Vector2Int>& play,
                            float most, float wholeFrom = 0, float wholeTo = 0) {
    if (play.IsEmpty()) return at;
    const PlayCount count(play);
    if (PlayShown(variables, at, count) == play.Count()) return at;
    Vector2 low(std::numeric_limits<float>::infinity());
    Vector2 high(-std::numeric_limits<float>::infinity());
    for (const Vector2Int cell : play) {
        low = glm::min(low, Vector2(cell) - Vector2(0.5f));
        high = glm::max(high, Vector2(cell) + Vector2(0.5f));
    }
    constexpr float Step = 0.005f;
    constexpr float NearEnough = 0.05f;
    std::optional<CameraPlacement> nearest;
    CutsOff nearestOff;
    // A view already drawn out past that, to show the board whole one way, tries its own size alone.
    most = std::max(most, at.Size);
    // The sizes up to `most`, then past them, as a last resort, those at which the board shows whole up or across, as
    // far as play would open a whole board.
    std::array<List<float>, 2> ranges;
    for (int step = 0; at.Size * (1 + static_cast<float>(step) * Step) <= most + 1e-4f; ++step) {
        ranges[0].Add(at.Size * (1 + static_cast<float>(step) * Step));
    }
    const float beyond = std::max(wholeFrom, most * (1 + Step));
    for (int step = 0; beyond * (1 + static_cast<float>(step) * Step) <= wholeTo + 1e-4f; ++step) {
        ranges[1].Add(beyond * (1 + static_cast<float>(step) * Step));
    }
    // Whole first, then most of a tile in view up and down, where the bars' grounds may hide an end row; never so at
    // the window's sides, whose thin soft edges show a column cut there as cut.
    // Those past `most` only where they cut the board no farther off its lines than the view as it is.
    const float cutAsNear = std::max(NearEnough, CutsOff(variables, at).Farther);
    for (const List<float>& sizes : ranges) {
        for (const Vector2 over : {Vector2(PlayCount::Hair), Vector2(PlayCount::Hair, PlayCount::Most)}) {
            for (const float size : sizes) {
                // Clear of the soft edges where that cuts the board cleanly, else under them.
                for (const bool clear : {true, false}) {
                    const std::optional<CameraPlacement> all =
                        AllPlayAt(variables, {at.Position, size}, count, play.Count(), low, high, clear, over);
                    if (!all) continue;
                    const CutsOff off(variables, *all);
                    if (&sizes == &ranges[1] && off.Farther > cutAsNear) continue;
                    if (off.Farther <= NearEnough) return *all;
                    if (off.Beats(nearestOff)) {
                        nearestOff = off;
                        nearest = all;
                    }
                }
            }
            if (nearest) return *nearest;
        }
    }
    return at;
}

// A view that shows most of as many of the arrows left to play as a view drawn out to `most` holds anywhere, as tiles
// a finger can touch may leave no view that holds most of all of them: the view as it is where it does, else one of its
// size or drawn out a little, no farther than `most`, or else drawn in a little, no closer than `closest`, at the first
// size where such a view cuts its ends and sides near enough between two lines, and else the one whose cuts lie
// nearest them; the nearest of those that cut alike. A
// search that weighs the lines first may else settle where they cut cleanly over a part that the play has left, as
// after a few pulls, when the arrows left lie scattered over a board too big to show them all.
CameraPlacement ShowMostPlay(const GameVariables& variables, CameraPlacement at, const List<Vector2Int>& play,
                             float most, float closest) {
    if (play.IsEmpty()) return at;
    const PlayCount count(play);
    const Rect board = CameraRules::Board(variables);
    // Most of them, as the views toward the play are weighed.
    constexpr float Plainly = 0.85f;
    constexpr float Pace = 0.25f;
    constexpr float Step = 0.005f;
    constexpr float NearEnough = 0.05f;
    constexpr float Same = 0.01f;
    // The middles that a view of that size on the board may stand on, as `FrameOnBoard` keeps it, a quarter of a tile
    // apart.
    const auto middlesAt = [&](float size) {
        const Vector2 reach{size * Aspect(), size * (1 - variables.SafeAreaTop - variables.SafeAreaBottom)};
        const Vector2 soft = CameraRules::SoftEdges(size);
        std::array<List<float>, 2> middles;
        for (int axis = 0; axis < 2; ++axis) {
            if (board.Size[axis] <= 2 * reach[axis]) {
                middles[axis].Add(board.Center()[axis]);
                continue;
            }
            const float low = board.Min[axis] + reach[axis] - soft[axis];
            const float high = board.Max()[axis] - reach[axis] + soft[axis];
            for (float on = low; on < high; on += Pace) middles[axis].Add(on);
            middles[axis].Add(high);
        }
        return middles;
    };
    // How many it must show: most of as many as a view drawn out to `most` holds anywhere, all of them where it holds
    // them all. A closer view may hold none near as many, and no view past that size is left to hold most of them.
    const float farthest = std::max(most, at.Size);
    int heldFarthest = 0;
    {
        const Vector2 reach{farthest * Aspect(), farthest * (1 - variables.SafeAreaTop - variables.SafeAreaBottom)};
        const std::array<List<float>, 2> middles = middlesAt(farthest);
        for (const float x : middles[0]) {
            for (const float y : middles[1]) heldFarthest = std::max(heldFarthest, count.Shown({x, y}, reach));
        }
    }
    const int enough = static_cast<int>(std::ceil(Plainly * static_cast<float>(heldFarthest)));
    if (PlayShown(variables, at, count) >= enough) return at;
    // One that shows them all, the farthest of them most of a tile in view at an end, is kept as well: counted whole
    // alone, it may show none where they lie in its end rows.
    if (PlayShown(variables, at, count, ShownPastEdges) == play.Count()) return at;
    std::optional<CameraPlacement> best;
    int bestShown = PlayShown(variables, at, count);
    CutsOff bestOff;
    float bestAway = std::numeric_limits<float>::infinity();
    // The sizes tried: out from the view's own, then, where none of those cuts near enough, drawn in a little, no
    // closer than `closest`: its tiles only grow.
    List<float> sizes;
    for (int step = 0; at.Size * (1 + static_cast<float>(step) * Step) <= farthest + 1e-4f; ++step) {
        sizes.Add(at.Size * (1 + static_cast<float>(step) * Step));
    }
    for (int step = 1; at.Size * (1 - static_cast<float>(step) * Step) >= closest - 1e-4f; ++step) {
        sizes.Add(at.Size * (1 - static_cast<float>(step) * Step));
    }
    for (const float size : sizes) {
        const Vector2 reach{size * Aspect(), size * (1 - variables.SafeAreaTop - variables.SafeAreaBottom)};
        const std::array<List<float>, 2> middles = middlesAt(size);
        // Of those that show enough, cut between lines at their ends and sides where they can be, the one cut nearest
        // the lines, then the nearest; where the cuts cost each of them a few, the one that shows the most.
        List<Vector2> tried;
        // Many middles come to rest at the same place, which is cut the same way from each.
        List<Vector2> framed;
        const auto weigh = [&](CameraPlacement view) {
            // Many middles come to the same place once cut.
            if (std::any_of(tried.begin(), tried.end(),
                            [&](Vector2 place) { return Length(place - view.Position) < Same; })) {
                return;
            }
            tried.Add(view.Position);
            const int shown = std::min(PlayShown(variables, view, count), enough);
            if (shown < bestShown) return;
            const CutsOff off(variables, view);
            const float away = Length(view.Position - at.Position);
            if (shown > bestShown || off.Beats(bestOff) || (!bestOff.Beats(off) && away < bestAway)) {
                best = view;
                bestShown = shown;
                bestOff = off;
                bestAway = away;
            }
        };
        for (const float x : middles[0]) {
            for (const float y : middles[1]) {
                if (count.Shown({x, y}, reach) < enough) continue;
                const CameraPlacement plain = Rested(variables, {FrameOnBoard(variables, size, {x, y}), size});
                if (std::find(framed.begin(), framed.end(), plain.Position) != framed.end()) continue;
                framed.Add(plain.Position);
                CameraPlacement view = plain;
                const std::optional<float> up = CameraRules::ClearCutAtEnds(variables, view);
                view.Position.y += up ? *up : CameraRules::ClearCutAtEnds(variables, view, true).value_or(0);
                const std::optional<float> across = CameraRules::ClearCutAtSides(variables, view);
                view.Position.x += across ? *across : CameraRules::ClearCutAtSides(variables, view, true).value_or(0);
                weigh(Rested(variables, view));
                weigh(plain);
                // Where both ends cut, the ends share the row left over, with as many of the play in view.
                if (CameraRules::EndsOffLines(variables, plain) <= NearEnough) continue;
                const int shown = std::min(PlayShown(variables, plain, count), enough);
                if (const auto shared = EndsShareLeftoverRow(variables, plain, count, shown)) weigh(*shared);
            }
        }
        if (best && bestShown >= enough && bestOff.Farther <= NearEnough) return *best;
    }
    return best.value_or(at);
}

CameraPlacement MagnetView(const GameVariables& variables, MagnetSide side, const ZoomOutCameraData& view,
                           float farthest, float now, const List<Vector2Int>& play) {
    // The play left, where a view on it cuts the board between its lines; else the side, as the pull's arrows leave by
    // it, which the lines allow more often, unless the view on the play lies hardly farther off them. Either way it
    // shows all the play left where a view of its size can, or one drawn out as far as play opens a whole board that
    // it then shows whole one way; and where none can, nearly as many of them as a view of its size shows anywhere.
    if (play.IsEmpty()) return SearchMagnetView(variables, side, view, farthest, now, {}).first;
    const float most = std::max({view.CameraSize, now, farthest});
    const Vector2 whole = CameraRules::WholeAlong(variables);
    const float wholeFrom = std::min(whole.x, whole.y);
    const float wholeTo = farthest;
    const auto [onPlay, clean] = SearchMagnetView(variables, side, view, farthest, now, play);
    // Drawn in no farther than the search toward the side may.
    const float closest = ClosestMagnetSize(view, now);
    if (clean) {
        return ShowMostPlay(variables, ShowAllPlay(variables, onPlay, play, most, wholeFrom, wholeTo), play, most,
                            closest);
    }
    const CameraPlacement toSide = SearchMagnetView(variables, side, view, farthest, now, {}).first;
    constexpr float Hardly = 0.05f;
    return ShowMostPlay(
        variables,
        ShowAllPlay(variables,
                    OffLinesToward(variables, side, onPlay) <= OffLinesToward(variables, side, toSide) + Hardly
                        ? onPlay
                        : toSide,
                    play, most, wholeFrom, wholeTo),
        play, most, closest);
}

CameraPlacement MagnetView(const GameVariables& variables, MagnetSide side) {
    const MetaCameraView& camera = *variables.CameraView;
    return MagnetView(variables, side, GetZoomOutCameraData(FrameOf(variables)), variables.TouchableSize,
                      camera.CameraSize(), variables.MagnetPlay);
}

CameraPlacement AreaView(const GameVariables& variables, const Rect& area, float size, CameraPlacement now) {
    // The nearest size to the one asked that cuts the board between its lines both ways, trying a little closer and a
    // little farther out in turn; at a pinch the nearest that cuts the rows so and the columns near that, then the rows
    // alone. None of those may leave the part under a bar or past a side, where the view could hold it.
    constexpr float Closest = 0.87f;
    constexpr float Step = 0.005f;
    constexpr float Slack = 0.05f;
    const float asked = std::min(size, now.Size);
    const auto holdsArea = [&](CameraPlacement at) {
        const Vector2 reach{at.Size * Aspect(), at.Size * (1 - variables.SafeAreaTop - variables.SafeAreaBottom)};
        const Vector2 middle = at.Position + Vector2(0, at.Size * (variables.SafeAreaBottom - variables.SafeAreaTop));
        for (int axis = 0; axis < 2; ++axis) {
            const float overlap = std::min(middle[axis] + reach[axis], area.Max()[axis]) -
                                  std::max(middle[axis] - reach[axis], area.Min[axis]);
            if (overlap < std::min(area.Size[axis], 2 * reach[axis]) - Slack) return false;
        }
        return true;
    };
    std::optional<CameraPlacement> atAPinch;
    std::optional<CameraPlacement> rowsOnly;
    const int steps = static_cast<int>(std::ceil((1 - Closest) / Step));
    for (int step = 0; step <= steps; ++step) {
        for (const float way : {-1.0f, 1.0f}) {
            const float at = asked * (1 + way * static_cast<float>(step) * Step);
            if ((step == 0 && way > 0) || at > now.Size + 1e-4f) continue;
            const CameraPlacement framed{FrameOnBoard(variables, at, area.Center()), at};
            const std::optional<float> cut = CameraRules::ClearCutAtEnds(variables, framed);
            if (!cut) continue;
            CameraPlacement rows = framed;
            rows.Position.y += *cut;
            if (!holdsArea(rows)) continue;
            if (!rowsOnly) rowsOnly = rows;
            for (const bool pinch : {false, true}) {
                const std::optional<float> across = CameraRules::ClearCutAtSides(variables, rows, pinch);
                if (!across) continue;
                CameraPlacement sides = rows;
                sides.Position.x += *across;
                if (!holdsArea(sides)) continue;
                if (!pinch) return sides;
                if (!atAPinch) atAPinch = sides;
            }
        }
    }
    if (atAPinch) return *atAPinch;
    if (rowsOnly) return *rowsOnly;
    return {FrameOnBoard(variables, asked, area.Center()), asked};
}

ZoomOutCameraData GetZoomOutCameraData(const PictureFrame& frame) {
    const Rect& picture = frame.ImageRect;
    const float heightAtFullWidth = picture.Width() / Aspect();
    const float height =
        picture.Width() > picture.Height() ? picture.Height() : std::min(picture.Height(), heightAtFullWidth);
    const float size = std::min({height / 2 / VisibleFraction(frame), heightAtFullWidth / 2, frame.MaxSize});
    return {size, VisibleFraction(frame) * size, picture.Center(), (frame.SafeAreaTop - frame.SafeAreaBottom) * size,
            Aspect() * size};
}

ZoomOutCameraData GetZoomOutCameraData(const GameVariables& variables) {
    return GetZoomOutCameraData(FrameOf(variables));
}

}  // namespace Code::CameraExtensions
