#include "ui/widgets/camera_extensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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
    if (variables.CameraView) frame.MaxSize = variables.CameraView->PictureMaxScale();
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

CameraPlacement MagnetView(const GameVariables& variables, MagnetSide side, const ZoomOutCameraData& view,
                           float farthest, float now) {
    // The magnet draws out: to the size drawn out, or a little farther where that cuts the rows between two at an end
    // that the board goes on past, within the sizes that play may open at; where the view before the pull was closer
    // than the size drawn out, a little in from that size will do as well, but never closer than that view. It keeps
    // the columns at the sides cut between two as well, or at a pinch near that: a size that suits the rows alone would
    // else leave a sliver of a tile at a side. Pulled up or down it moves across a little for that where the board goes
    // on past both sides. Pulled to a side it keeps that side's column whole at the window's edge, so no move across
    // will do, and only a size whose other side falls between two columns where it stands, or else the one whose other
    // side falls nearest that line.
    constexpr float Closest = 0.87f;
    constexpr float Step = 0.005f;
    constexpr float Still = 0.01f;
    const bool toASide = side == MagnetSide::Left || side == MagnetSide::Right;
    const float least = std::max(view.CameraSize, now);
    const float most = std::max(least, farthest / CameraRules::LeastOpeningFace);
    const float closest = std::max(now, view.CameraSize * Closest);
    // The sizes tried: out from the size drawn out as far as play may open, then, where the view before the pull was
    // closer than that, in from it as far as that view.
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
    const float utmost = farthest / CameraRules::LeastWholeFace;
    if (fitsOneWay <= utmost) outward(std::max(fitsOneWay, most), utmost);
    const auto across = [&](CameraPlacement at, bool pinch) -> std::optional<CameraPlacement> {
        const std::optional<float> move = CameraRules::ClearCutAtSides(variables, at, pinch);
        if (!move || (toASide && std::abs(*move) > Still)) return std::nullopt;
        at.Position.x += *move;
        return at;
    };
    // Where no size cuts the board clearly both ways, as a pull from a view already drawn out leaves few sizes to try,
    // the one whose ends and sides lie nearest between two lines, the rows cut at a pinch where they must be.
    const auto offLines = [&](CameraPlacement at) {
        return std::max(CameraRules::EndsOffLines(variables, at), CameraRules::SidesOffLines(variables, at));
    };
    std::optional<CameraPlacement> nearest;
    float nearestOff = std::numeric_limits<float>::infinity();
    const auto weigh = [&](CameraPlacement at) {
        // A little nearer counts only where it is plainly nearer, so that the size drawn out is kept on a tie.
        constexpr float Plainly = 0.01f;
        // Each is weighed where it comes to rest, back on the tiles, as a drag leaves it.
        at = Rested(variables, at);
        if (side != MagnetSide::None) {
            // Where the rows or columns that a cut at the ends brought into view reach past the side pulled to, the
            // view goes on that way until they end clear of its soft edge.
            const int edge = EdgeOf(side);
            const float past = CameraRules::PastSoftEdges(variables, at)[edge];
            if (past > Still) {
                at.Position[edge < 2 ? 0 : 1] += edge % 2 == 0 ? -past : past;
                at = Rested(variables, at);
            }
        }
        // One that still leaves the side pulled to under its soft edge comes after every one that shows it whole.
        const float hidden = side == MagnetSide::None ? 0 : CameraRules::PastSoftEdges(variables, at)[EdgeOf(side)];
        const float off = offLines(at) + (hidden > Still ? 1 + hidden : 0);
        if (off < nearestOff - Plainly) {
            nearestOff = off;
            nearest = at;
        }
        // Near enough the lines, the first size met that is so will do: the least drawn out, which leaves room for a
        // pull after it to draw out farther.
        constexpr float NearEnough = 0.05f;
        return off <= NearEnough;
    };
    for (int index = 0; index < sizes.Count(); ++index) {
        const float size = sizes[index];
        // The sizes farther out only where none nearer shows the side pulled to whole.
        if (index == near && nearestOff < 1) break;
        const Vector2 framed = TowardSide(variables, side, Resized(view, size));
        const std::optional<float> cut = CameraRules::ClearCutAtEnds(variables, {framed, size});
        if (cut) {
            const CameraPlacement rows{framed + Vector2(0, *cut), size};
            // Only where the view stays once there: one that would come to rest elsewhere, as on the middle of a
            // board that it holds whole across, is weighed where it rests.
            const std::optional<CameraPlacement> clear = across(rows, false);
            if (clear && Rested(variables, *clear).Position == clear->Position) return *clear;
            if (weigh(clear ? *clear : across(rows, true).value_or(rows))) return *nearest;
            continue;
        }
        const CameraPlacement rows{
            framed + Vector2(0, CameraRules::ClearCutAtEnds(variables, {framed, size}, true).value_or(0)), size};
        if (weigh(across(rows, true).value_or(rows))) return *nearest;
    }
    if (nearest) return *nearest;
    return {MagnetFocus(variables, side, Resized(view, least)), least};
}

CameraPlacement MagnetView(const GameVariables& variables, MagnetSide side) {
    const MetaCameraView& camera = *variables.CameraView;
    PictureFrame frame = FrameOf(variables);
    frame.MaxSize = std::max(camera.PictureMaxScale(), variables.StartSize);
    return MagnetView(variables, side, GetZoomOutCameraData(frame), camera.PictureMaxScale(), camera.CameraSize());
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
