#pragma once

#include <array>
#include <optional>
#include <utility>

#include "foundation/prelude.h"

namespace Engine {
class Camera;
}

namespace Code {

class GameVariables;
class SceneObjectContainer;
struct CameraPlacement;
struct MergeFieldConfig;

/// The limits of the level's camera.
namespace CameraRules {

/// How far a line of tiles may reach past an end or a side of what the view shows, under the solid ground there, and
/// still read as ending there: its last line in view shows whole. The framing puts the cut between two lines within
/// that, and a caret marks a line as going on past only where it reaches farther.
inline constexpr float ReadsAsEnding = 0.1f;
/// Measures how much of the screen the bars and the row of offers below them cover, and the farthest size at which the
/// board's tiles can still be touched on this window. Without a booster bar the last heights stay.
void UpdateSafeAreas(GameVariables& variables, const SceneObjectContainer& scene);
/// The world rectangle of the window that the bars leave in plain view, where the camera stands now: a button over the
/// board's foot cuts nothing from it, as the tiles beside the button are seen and taken by taps.
Rect ShownRect(const GameVariables& variables);
/// The play area with its padding, which the view does not leave, and at least the view of the whole board, so that
/// drawing all the way out shows the whole of it on a window of any shape.
void UpdateImageRect(GameVariables& variables, const MergeFieldConfig& config);
/// The board's tiles from the first to the last, in rows and columns alike: the grid's empty cells around the picture
/// are no part of what the camera frames.
Rect Board(const GameVariables& variables);
/// The view of the whole board between the bars and the window's sides, its tiles clear of the soft edges there.
CameraPlacement WholeBoard(const GameVariables& variables);
/// The view of the whole board in the band of the window that something over its ends leaves, `top` and `bottom` being
/// the shares of its height covered at each, as `WholeBoard` frames it between the bars; never of a size under `least`,
/// so that a board already shown small is not drawn closer.
CameraPlacement WholeBoardBetween(const GameVariables& variables, float top, float bottom, float least);
/// The sizes of the views that show the whole board across and the whole board up, as `WholeBoard` keeps room for it.
Vector2 WholeAlong(const GameVariables& variables);
/// How many columns and rows of the board a view of that size leaves out of the room that the whole board's view keeps
/// for it; none or fewer along a way where the board shows whole.
Vector2 Overflow(const GameVariables& variables, float size);
/// How many columns and rows of the board a view of that size hides past the window's sides and under the solid
/// grounds of the bars.
Vector2 Hidden(const GameVariables& variables, float size);
/// How far the soft edges at the window's sides and at the bars' grounds reach into a view of that size, in cells.
Vector2 SoftEdges(float size);
/// What a drag keeps the view in: the padded picture.
Rect PanBounds(const GameVariables& variables);

/// How far, in viewport units, a finger moves before it drags rather than taps: 0.03 on the reference phone, more on
/// wider screens.
float DragThreshold(const Engine::Camera& camera);
/// The least move that keeps the board's tiles in a view of what the bars leave clear, wherever in the grid they lie.
/// Along each way that the view is longer than the tiles reach it holds them all in its middle, so that drawn out far
/// enough it shows the whole picture; along a way that they reach farther, they fill it, so that a drag brings each
/// edge out from under the soft edges there but shows no row or column of the grid's empty cells beyond it.
/// A view that comes to rest there, as play's start, looks only at the lines that it shows, and stands on the middle of
/// tiles that it shows whole, across if only under the soft edges at the sides; where they fill it up, their last row
/// at an end lies either clear of the soft edge of the bar's ground there or past the view's end by more than a sliver,
/// where it reads as going on under the ground, never all in view and half faded. One that follows a finger looks a
/// little past them too, so that it follows a ragged outline without a jump, and may take whole tiles off their middle
/// by as much as those edges. One at rest may also show `roomPastEnd` of the grid's empty cells, in rows, beyond a
/// whole end of tiles that fill it up, as the game frames a view so that its other end falls between two rows.
Vector2 KeepBoardInView(const GameVariables& variables, const Rect& view, bool resting = false, float roomPastEnd = 0);
/// How much of the grid's empty cells, in rows, a view of that size that the game frames may show beyond a whole end
/// of the tiles, past the soft edge of the bar's ground there, so that the rows at its other end are cut between two:
/// less than, with that soft edge, makes a row, so that no row of empty cells shows.
float RoomPastEnd(float size);
/// The move that takes a view that comes to rest onto the middle of the board's tiles along each way that it holds all
/// of them, as after a pinch out, where `KeepBoardInView` lets a finger take it a little off there.
Vector2 CentreWholeBoard(const GameVariables& variables, const Rect& view);
/// The move by which a view that the player has let go of comes to rest: back onto the tiles in the rows and columns
/// that it shows, and onto the board's middle along a way that it holds the whole board.
Vector2 RestingMove(const GameVariables& variables, const Rect& view, float roomPastEnd = 0);
/// Whether every tile of the board lies in what the view shows between the bars and the window's sides, or past its
/// edges by no more than reads as ending there: a board that it shows so has nothing more to bring into view.
bool ShowsWholeBoard(const GameVariables& variables, CameraPlacement view);
/// Where a view of that size and place comes to rest, as one that the player lets go of.
CameraPlacement AtRest(const GameVariables& variables, CameraPlacement view);
/// Where a view of that size about the tile on that cell comes to rest, as near as it can: the tile clear of the soft
/// edges and the tiles around it between the bars, and where the board goes on past its ends and sides, the bars'
/// grounds and the window's margins between two lines of tiles, or where its size allows no such cut, as near that as
/// it can be, a row cut under a bar being the worse.
CameraPlacement FramedAbout(const GameVariables& variables, CameraPlacement view, Vector2Int cell);
/// Whether tiles of the columns that the view shows lie past its top and past its bottom, under the bars' grounds or
/// beyond them.
std::pair<bool, bool> TilesPastEnds(const GameVariables& variables, const Rect& view);
/// Whether tiles of the rows that the view shows lie past its left and past its right side.
std::pair<bool, bool> TilesPastSides(const GameVariables& variables, const Rect& view);
/// The lines of tiles across a way that the view shows and whose arrows still to play go on past its low and its high
/// edge along it: the columns past its bottom and its top for the way up (1), the rows past its left and its right side
/// for the way across (0). A line whose arrows beyond an edge have all been played goes on there no more. Arrows past a
/// corner of the view, in no line that it shows either way, count for the line in view nearest that corner.
struct LinesPast {
    List<int> Low;
    List<int> High;
};
LinesPast LinesPastView(const GameVariables& variables, const Rect& view, int axis);
/// The same into `past`, whose lists keep their room, for what asks in every frame.
void LinesPastView(const GameVariables& variables, const Rect& view, int axis, LinesPast& past);
/// The view that shows the whole board, with as much room around it as play began with, or as much of it around the
/// view now as play's farthest zoom shows: a view that holds the whole board already stays as it is, and none draws in.
CameraPlacement DrawnOut(const GameVariables& variables, CameraPlacement now, float farthest);
/// Where play opens on a board that a view of the size given shows only a part of: on the whole board where that is no
/// farther out than `farthest`, at which a tile can just be touched; else from that view on the middle
/// of the picture's tiles in the rows that it shows. It stands where it shows the most of the tiles clear of the soft
/// edges, so that a picture of parts apart, or with a thin limb, opens on its bulk rather than on the grid's empty
/// cells; ties and small gains keep it near the view given. At a side or an end where the tiles go on past it, the
/// window's margin or the solid end of the bar's ground falls between two lines of tiles, so that the outermost line
/// that shows is whole and fades out there, which says that the board goes on, and no sliver of the next one shows; the
/// view draws in a little for it, or out no farther than `farthest`, where a board that it would cut both ways is cut
/// one way only if it can be, and the picture's own last row at an end stands clear of the bar's soft edge. Where no
/// size that it may take cuts its rows between two so, it is cut at one end, its other end whole with a little room
/// past it, as it is too where that lets it stand farther out with a column more in view than the clean cut closer in;
/// and it is drawn in or out by a hair where that puts the bars' grounds right between two rows rather than at the
/// edge of the gap between two faces. Before all that it shows a move: at least one of `free`, the cells of the arrows
/// that can fly off now, clear of the bars and the soft edges, where a view of those sizes can, and a few rather than
/// one; where the view that shows one has an end off the line between two rows by more than reads as the row's end, a
/// view cut clearly is moved by whole rows and columns onto one, which keeps its cuts. From `cells`, those that the
/// picture's tiles lie on.
CameraPlacement Opening(const GameVariables& variables, const List<Vector2Int>& cells, const List<Vector2Int>& free,
                        CameraPlacement start, float farthest);
/// How many of `free`, cells of the board, have their middles where the view shows clear of the bars and of the soft
/// edges there and at the window's sides.
int FreeArrowsShown(const GameVariables& variables, CameraPlacement view, const List<Vector2Int>& free);
/// The view moved across by whole columns, three at most, so that it cuts none of `parts` at its sides where a move
/// can keep them all whole or out of it, as a basket beside the picture: the most of them whole in view, then the least
/// move. A move by whole columns keeps the cut between two columns where it was; none leaves the board.
CameraPlacement KeepPartsWholeAcross(const GameVariables& variables, CameraPlacement view, const List<Rect>& parts);
/// The least move up or down, of a tile at most, after which each end of the view where the tiles go on past the soft
/// edge of the bars' ground falls between two rows, so that the row there is whole and fades out under that edge; the
/// picture's own last row at an end stands clear of the soft edge, as a row of its edge half under a bar reads as
/// tucked away by mistake. The move shows no more of the empty grid beyond the tiles than the view does. None where no
/// move does so. At a pinch, any cut of the row at an end will do, so long as the picture's last row stands clear.
std::optional<float> ClearCutAtEnds(const GameVariables& variables, CameraPlacement view, bool pinch = false);
/// The least move across, of half a tile, then a tile, then two where the nearer reach finds none, after which each
/// side of the view that cuts the tiles falls between two columns, and one that does not leaves the picture's edge
/// clear of the soft edge there. None where no move does so. At a pinch, near the line between two columns will do.
std::optional<float> ClearCutAtSides(const GameVariables& variables, CameraPlacement view, bool pinch = false);
/// How far the sides of the view that cut the tiles lie off the nearest line between two columns, where it stands: 0
/// where each falls right between two, or cuts none, and up to half a tile.
float SidesOffLines(const GameVariables& variables, CameraPlacement view);
/// The same for its ends where the board goes on past them, from the end of what shows between the bars: 0 where each
/// falls right between two rows, or cuts none.
float EndsOffLines(const GameVariables& variables, CameraPlacement view);
/// How far the tiles of the lines that the view shows reach past the soft edge at its left, its right, its foot and its
/// top: 0 or less where they end clear of it.
std::array<float, 4> PastSoftEdges(const GameVariables& variables, CameraPlacement view);
/// Where a view of that size at that position goes once the bars move, from how much of the screen they covered at the
/// top and at the bottom before. It may stay where it was, between the new bars; keep an end of the board that showed
/// whole, whole; or, for a board that showed whole, stand on its middle or with either end whole. Of those, with the
/// rows at the ends cut as `ClearCutAtEnds` cuts them, it takes the one whose cut is the clearest, at one end rather
/// than both, then the one that shows the most tiles, then the nearest: a board that no longer fits is cut at the end
/// with fewer tiles, and no end that showed whole goes under a bar while the view leaves room at the other.
Vector2 OnceBarsMove(const GameVariables& variables, Vector2 position, float size, float top, float bottom);
/// Where a view stood as the game framed it, and between which bars.
struct FramedBetweenBars {
    Vector2 Position{};
    float Top = 0;
    float Bottom = 0;
};
/// The same for the view that the game framed the board at, which keeps its size where its rows at the ends are then
/// cut clearly. Where the bars took or gave room that holds no whole number of rows, so that no move does that, a
/// board that showed whole draws out to show whole still, no farther than `farthest`; another view draws in or out, by
/// as little as it can, no farther out than that, to where its rows and its columns at its sides are cut
/// between two again. With `reshaped`, as after the window changed its shape, the columns at its sides are cut between
/// two as well, by a move across where one does, else by such a change of size. A board whose columns all fit at
/// `farthest` keeps every one in view: only sizes that keep them are tried, and where none of those cuts the rows
/// between two where the view stands, the end that showed whole stays so, at the one whose other end is cut nearest
/// that; a view that showed neither end whole is framed from the board's middle, cut between two rows at both. Where
/// none of that cuts the rows between two, the view keeps its size and stands with either end whole, and a little room
/// past it, so that the other end is, where that end lies within the room that the bars took or gave, in all, since the
/// view stood at `since` between the bars there, two rows, and the share of a tile by which an end counted whole may
/// be off; with none, since it stood at `now` between `top` and `bottom`.
CameraPlacement ViewOnceBarsMove(const GameVariables& variables, CameraPlacement now, float top, float bottom,
                                 float farthest, bool reshaped = false,
                                 std::optional<FramedBetweenBars> since = std::nullopt);
/// What a view standing there shows between the bars, in the world.
Rect ShownBy(const GameVariables& variables, CameraPlacement view);
/// Whether a view can rest where it stands across this window, as the window's shape decides what it holds across at
/// its size: at a size from `closest` to `farthest`, within the picture that a zoom out and a drag keep the view in,
/// and where a view let go stays, on the tiles of the rows that it shows and on the board's middle where it holds the
/// whole board across. Any view that the camera rests at within those sizes does so on the window that it rests on;
/// up and down, where it rests depends on the bars, which may still be coming in.
bool RestsAcross(const GameVariables& variables, CameraPlacement view, float closest, float farthest);
/// Where a level taken up again opens, from the view that it was left at, which the record keeps without the shape of
/// the window: there, wherever it rests across this window at a size from `closest` to `farthest`, the farthest out at
/// which a tile can be touched, as it always does on the window that it was left on, to settle between the bars as
/// they come in as any view does; else, as on a window of another shape or as one left drawn farther out, framed anew
/// within those sizes, as a view that the game framed is once the window changes its shape in play, or as play opens
/// at its size, from `cells`, those that the picture's tiles lie on.
CameraPlacement Resumed(const GameVariables& variables, const List<Vector2Int>& cells, CameraPlacement saved,
                        float closest, float farthest);

}  // namespace CameraRules
}  // namespace Code
