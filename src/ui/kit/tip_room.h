#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Code {

/// Where a tip may stand on a screen whose play must stay in sight: a band between the bars, out of which a part of
/// it, the arrows of a board in play, is to be kept clear. In fractions of the screen from its bottom left corner.
struct TipArea {
    float Floor = 0;
    float Ceiling = 1;
    Rect Kept;
    /// How far past the bars, below the floor and above the ceiling, a tip may stand over them and still show whole:
    /// the ends of the window's safe area.
    float Base = 0;
    float Roof = 1;
    /// The top of a row that shows the player's place above the board, as a story's steps: a tip standing over the bars
    /// above keeps over it, where it would hide it. None where no such row shows.
    std::optional<float> MarksTop;
    /// The top of the icons of running offers above the board: a tip standing over the bars above keeps over them
    /// whole, where standing on their band's foot it would hide the icons and leave their countdowns cut under it.
    std::optional<float> OffersTop;
    /// The arrows of a board in play, each cell on its own, where they are known: the holes of a board that fills the
    /// band may hold a tip that no side of it does.
    List<Rect> Arrows;
    /// The same arrows on the way to where the board comes to rest as play opens and there, while it glides there from
    /// its whole view: a tip that stands on through the glide keeps clear of them too. Empty once it has come to rest.
    List<Rect> ArrowsAhead;
    /// What the bars above the board show, each on its own: the top row's buttons and counters, the combo's bar, the
    /// story's marks, the offers' icons with their countdowns. A tip standing over those bars keeps off them.
    List<Rect> BarItems;
};

namespace TipRoom {

/// Tips keep clear of what `area` names while `owner` lives; an empty answer keeps nothing clear.
void KeepClear(Owner owner, Function<std::optional<TipArea>()> area);
std::optional<TipArea> Current();
/// A part of a screen, in those fractions.
Rect OnScreen(const Node& node);

struct Spot {
    float Bottom = 0;
    /// Moved off what is kept, it stands still there: rising, it would reach back over it or over the bars.
    bool IsMoved = false;
    /// No side of what is kept holds it whole, and it stands over a part of it.
    bool Covers = false;
};
/// Where the lower edge of a tip `height` tall, its left and right edges given, goes that was asked to stand on
/// `bottom` and would rise `reach` higher: as asked where that covers nothing kept and stays under the band's ceiling,
/// or lowered to stand still under the ceiling; where that covers what is kept, the nearer of the places just above and
/// just below it that the band holds, else against the bar on the roomier side, over what is kept. In fractions of the
/// screen.
Spot Placed(float bottom, float height, float reach, float left, float right);
/// Where the lower edge of a tip `height` tall, its left and right edges given, goes that the band holds nowhere off
/// what is kept, as over a board that fills the room between the bars: over the bars above it or below it, off what
/// shows of what is kept, the nearer to `bottom` of those that the bars' reach holds whole. Where that one would lie
/// over `beside`, as the button in the bar that the tip speaks of, it stands just past that on the side of what is
/// kept, by the button rather than across the screen from it. Above, it stands over the marks' row and the offers'
/// icons, not on them. Without `overFoot`, it stands nowhere under the band's floor, as a tip whose foot would read as
/// a label of the buttons in the bar there. None where no place fits, or where nothing is kept.
std::optional<float> OverBars(float bottom, float height, float left, float right,
                              std::optional<Rect> beside = std::nullopt, bool overFoot = true);

/// Where the lower edge of a tip `height` tall, its left and right edges given, goes that the band holds nowhere off
/// what is kept: between the bars, over the fewest of the arrows, none in a hole of the board that holds it whole, and
/// of places alike the nearest to `bottom`. `Covers` says whether it lies over any. None where the arrows are not
/// known.
std::optional<Spot> AmongArrows(float bottom, float height, float left, float right);

/// Where the lower left corner of a tip `size` big goes that was asked to stand at `at`: the nearest place between the
/// bars, within `left` to `right` across, that lies on none of the arrows, as they are now nor as they come to rest, in
/// a hole of the board or beside it as well as off it. None where no such place holds it, or where the arrows are not
/// known. With `overBars`, it may stand over the bars above the board as well, up to the safe area's end, off what
/// they show.
std::optional<Vector2> OffArrows(Vector2 at, Vector2 size, float left, float right, bool overBars = false);

/// Where the lower left corner of a tip `size` big goes that no place between the bars holds off the arrows: the place
/// there, within `left` to `right` across, that hides the least of them, as they are now, on their way and at rest, and
/// of places alike the nearest to `at`. None where the arrows are not known, or where the band cannot hold it.
std::optional<Vector2> LeastOnArrows(Vector2 at, Vector2 size, float left, float right);
/// How much of the arrows between the bars a tip standing on `tip` hides as they are now, in shares of the screen's
/// area; with `ahead`, on their way to rest and there as well.
float Hidden(const Rect& tip);
float Hidden(const TipArea& area, const Rect& tip, bool ahead);

struct Fit {
    float Bottom = 0;
    /// The share of its size that it keeps there.
    float Scale = 1;
};
/// Where a tip `height` tall that the band holds nowhere off what is kept stands whole at no less than `least` of its
/// size: between the band's ceiling and what is kept, or between that and the band's floor, whichever is roomier,
/// clear of both, and under it, by the floor, `under` more kept free; or on the side `above` names alone. Its lower
/// edge as it stands shrunk. None where neither holds it so, or where nothing is kept.
std::optional<Fit> Shrunk(float height, float least, float under = 0, std::optional<bool> above = std::nullopt);

}  // namespace TipRoom
}  // namespace Code
