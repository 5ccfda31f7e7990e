#pragma once

#include <limits>

#include "ecs/components/magnet_side.h"
#include "foundation/prelude.h"

namespace Code {

class GameVariables;

/// A picture in the world, and the fractions of the screen's height that the bars cover.
struct PictureFrame {
    Rect ImageRect;
    float SafeAreaTop = 0;
    float SafeAreaBottom = 0;
    /// The farthest zoom that play allows, whatever the picture's size.
    float MaxSize = std::numeric_limits<float>::infinity();
};

struct CameraPlacement {
    Vector2 Position;
    /// Half the height of the view, in world units.
    float Size = 0;
};

struct ZoomOutCameraData {
    float CameraSize = 0;
    /// The part of that size that the bars leave free.
    float CroppedCameraSize = 0;
    Vector2 CenterPosition;
    /// The vertical shift that the bars call for.
    float YDelta = 0;
    float HalfWidth = 0;
};

/// Where the picture camera goes. Its aspect is the screen's.
namespace CameraExtensions {

/// How far past the edges of the view between the bars a tile may reach, across and up, and still count as shown: a
/// hair at the window's sides, whose thin soft edges show a column cut there as cut, and most of a tile at the ends,
/// where a row half under a bar's ground still reads and takes a tap. The magnet counts the arrows left to play in view
/// so where no view holds them all whole, and a hair each way before that.
inline const Vector2 ShownPastEdges{0.15f, 0.4f};

/// The view nearest to a size and a focus that does not leave the picture.
CameraPlacement GetCameraPos(const PictureFrame& frame, float startSize, Vector2 focus);
CameraPlacement GetCameraPos(const GameVariables& variables, float startSize, Vector2 focus);

/// Where the camera of that size goes to show a point between the bars, moved as little as keeps the board filling
/// the view. The padded picture rectangle is much taller than the board, so keeping to it would show empty rows.
Vector2 FrameOnBoard(const GameVariables& variables, float size, Vector2 point);

/// Where play starts across a board whose middle the start view is on, given the cells of its picture. A board that
/// shows whole across stays on its middle; one cut at its sides stands on the middle of the cells in the rows that
/// show.
CameraPlacement StartAcross(const GameVariables& variables, CameraPlacement start, const List<Vector2Int>& cells);

/// Where the magnet's view of that size goes: toward the side that the arrows leave by, and on the board, as the
/// padded picture is much taller than the board, so its edge would show an empty margin.
Vector2 MagnetFocus(const GameVariables& variables, MagnetSide side, const ZoomOutCameraData& view);
/// The same for a view of another size than the one drawn out, between the bars as they stand.
Vector2 MagnetFocus(const GameVariables& variables, MagnetSide side, float size);
/// The magnet's view: as `MagnetFocus` at the size drawn out, or at the view's size `now` where that is farther, or at
/// the nearest size a little farther out, no farther than play may open at from `farthest`, where that one cuts the
/// rows between two at an end that the board goes on past, and the columns at its sides between two as well where a
/// size does: pulled to a side, with that side's column whole at the window's edge. Only where no size from there out
/// cuts cleanly does it draw in: by a twentieth of `now` at most, and to no less than 0.87 of the size drawn out. Where
/// no size does both, as from a view already drawn out, the one whose ends and sides, where it comes to rest, lie
/// nearest between two lines, the cut across from the side pulled to first, with that side whole; where none near shows
/// that side whole, out to where the board shows whole up or across, no farther than play opens a whole board at.
/// With the cells of the arrows that the pull leaves to play, it frames those instead, where a view of a size tried
/// shows plainly more of them elsewhere than toward the side: drawn out as far as shows them all, where play may open
/// that far, and else where it shows the most, as near the side as that allows. Wherever that leaves it, it moves, or
/// draws out a little within those sizes, to show every one of them where a view so holds them all, though its cut ends
/// or sides then lie a little farther off the lines between two; or farther, as far as play opens a whole board, where
/// the board then shows whole up or across. Where no view holds them all, it shows nearly as many of them as any view
/// of its size does, drawn out or in a little where that cuts the board more cleanly.
CameraPlacement MagnetView(const GameVariables& variables, MagnetSide side, const ZoomOutCameraData& view,
                           float farthest, float now, const List<Vector2Int>& play = {});
/// The magnet's view toward that side from where the camera stands, between the bars as they stand: drawn out as far
/// as a tile can be touched, or as play began where that was farther, so that a board that opened whole stays whole;
/// on the arrows of `GameVariables::MagnetPlay`.
CameraPlacement MagnetView(const GameVariables& variables, MagnetSide side);

/// The view onto a part of the board, as a locked area about to open: at the size given, or a little closer or
/// farther out but never farther than the view now, on the part's middle as far as the board allows and with as much
/// of the part between the bars as that size holds. Where the board goes on past the view, its ends and sides fall
/// between two lines of tiles, as the view comes to rest everywhere else; a board that it shows whole stays whole.
CameraPlacement AreaView(const GameVariables& variables, const Rect& area, float size, CameraPlacement now);

/// The view of the whole picture between the bars, or as much of it around its middle as the farthest zoom shows.
ZoomOutCameraData GetZoomOutCameraData(const PictureFrame& frame);
ZoomOutCameraData GetZoomOutCameraData(const GameVariables& variables);

}  // namespace CameraExtensions
}  // namespace Code
