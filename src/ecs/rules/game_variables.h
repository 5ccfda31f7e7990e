#pragma once

#include <optional>

#include "ecs/components/magnet_side.h"
#include "foundation/injection/service.h"

namespace Code {

class GameLostOffer;
class MetaCameraView;
struct LevelProgress;

// What the systems and states of the running level share.
class GameVariables : public Service {
public:
    // For the start of a level. The other fields are rewritten before they are read.
    void Clear();

    Handle<MetaCameraView> CameraView;
    /// The farthest out that the game leaves the board on this window: a tile's cell, which a tap anywhere on takes,
    /// as tall as a touch target. Worked out with the bars, so again whenever the window changes; the opening, a level
    /// taken up again, the bars moving, the magnet and the hint all read it here.
    float TouchableSize = 0;
    Ref<Code::LevelProgress> LevelProgress;
    // The fractions of the screen's height that the bars cover, the row of offer icons below the top ones included.
    float SafeAreaTop = 0;
    float SafeAreaBottom = 0;
    /// What the bars themselves cover at the foot, without a button that comes up over the board there: the view keeps
    /// room for such a button, but the tiles beside it are in plain view, to be seen going on and to be tapped.
    float BarsSafeAreaBottom = 0;
    /// What the bars cover at the foot with the quick solve's button up, whether or not it is: a view framed ahead of
    /// the button keeps the tiles clear of it, since the button's coming moves nothing.
    float QuickSolveSafeAreaBottom = 0;
    // Those that the board was last framed between. When the bars change under a board in play, as when an offer's
    // icons come in, the view glides to where it frames the board between the new ones.
    float FramedSafeAreaTop = 0;
    float FramedSafeAreaBottom = 0;
    /// The window's width over its height then: a window that changes its shape frames the board anew, its columns too.
    float FramedAspect = 0;
    std::optional<Vector2> FrameGlide;
    /// The camera size that the glide draws in or out to, where the bars' new room holds no whole number of rows.
    std::optional<float> FrameGlideSize;
    /// Where the game itself last framed the board, as play opened or once the bars moved, and at what size; none
    /// before it has. Bars that move while the view still stands there may draw it in or out a little to frame the
    /// board anew, while a view that the player or a booster has moved since keeps its size.
    Vector2 FramedPosition{};
    float FramedSize = 0;
    /// How the game had framed the board before the bars last changed under it, and between which bars: bars that come
    /// back as they were, as when an offer's icons leave again, bring the view back there. None once the view is moved.
    struct BarsFraming {
        float Top = 0;
        float Bottom = 0;
        Vector2 Position{};
        float Size = 0;
    };
    std::optional<BarsFraming> FramingBeforeBars;
    /// The side that the magnet has drawn the view out to, until the player moves it: bars that change meanwhile, as
    /// the offers' icons that leave the combo bar's side for their row below it, frame that side of the board anew.
    std::optional<MagnetSide> MagnetSideShown;
    /// The cells of the arrows that its pull leaves to play, which that view shows as many of as it can.
    List<Vector2Int> MagnetPlay;
    /// Whether that view was framed above the quick solve's button, which the pull brings up once its arrows have
    /// flown: until then it rests in the room above the button, so that it does not slide down under where it comes.
    bool MagnetAboveQuickSolve = false;
    /// Where the magnet left the view, and at what size. While it stands there, a board that all but fits across keeps
    /// the side that the view shows whole, or its columns cut between two as the magnet cut them, rather than coming to
    /// rest on its middle with the edge columns at both sides under the soft edges; any move of the view ends that.
    std::optional<Vector2> SideHeldAt;
    float SideHeldSize = 0;
    /// Whether the view stands there now, or is being framed to stand so: what `CameraRules` takes for a view at rest.
    bool HoldsSide = false;
    /// Play in the level began on a part of its board, which goes on beyond the view's edges.
    bool StartsCut = false;
    /// And the player has not yet been shown how to zoom and drag it: the zoom lesson comes on this board.
    bool ZoomLessonDue = false;
    /// The level shows the combo bar: not a replay, nor a level the bar waits for.
    bool ShowsComboBar = false;
    /// The camera size that play began at: what the game draws out to by itself goes as far where that is past the
    /// whole board's view, but never past the size whose tiles can be touched.
    float StartSize = 0;
    Vector2Int PlayAreaMin{};
    Vector2Int PlayAreaMax{};
    /// The cells that the picture's tiles fill within the play area, from the first to one past the last.
    Vector2Int PictureMin{};
    Vector2Int PictureMax{};
    /// The same in each row, across, and in each column, up; none where a line holds no tile.
    List<Vector2Int> RowTiles;
    List<Vector2Int> ColumnTiles;
    /// The same for the arrows still to play, kept up as they leave the board; none until the board's first frame.
    List<Vector2Int> RowTilesLeft;
    List<Vector2Int> ColumnTilesLeft;
    // In world units: what the camera sees between the bars, and the padded play area.
    Rect ScreenRect;
    Rect ImageRect;
    int OfferHeartsRestore = 0;
    // A restore that was started on an end screen is in progress.
    bool ButtonsBlockedInEndState = false;
    bool GameLostOfferShown = false;
    bool QuickSolveUsed = false;
    Ref<GameLostOffer> CurrentGameLostOffer;
    // Golden tiles won in this level.
    int GodlenCoinsClicked = 0;
};

}  // namespace Code
