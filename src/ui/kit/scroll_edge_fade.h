#pragma once

#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_behaviour.h"
#include "ui/view.h"

namespace Code {

/// Shades the ends of a scrolled list into the ground behind it, so that what runs on past an end does not stop on a
/// cut. A shade shows only as far as the list runs on past its end, and it takes the ground's colour where it lies,
/// so that it leaves no band on a gradient. An end's shade covers its outer part whole once the list runs on past that
/// part, and ramps out over the rest, so that a row cut at the edge never reads as a faint sliver with a hard line; it
/// reaches in only twice as far as the list runs on past it, up to its whole length, so that a list scrolled a little
/// leaves what stands just inside its edge readable. A row's side shades may stand at the edges of a clip wider than
/// the list; each shows as far as the row runs on past its outer edge.
class ScrollEdgeFade : public UiBehaviour {
public:
    ScrollEdgeFade() { PauseWhileHidden(); }

    Handle<ScrollRect> Scroll;
    /// The picture behind the list; without one, the list lies on a plain colour.
    Handle<Image> Ground;
    Color PlainGround;
    Handle<Image> Top;
    Handle<Image> Bottom;
    /// Laid over the outer part of `Top` and `Bottom`, where they keep what is cut out of sight.
    Handle<Image> TopCover;
    Handle<Image> BottomCover;
    /// Clear, at the outer edge of `Top` and `Bottom`: as far in as a shade hides more than half of what lies beneath
    /// it, and over the whole of a row ending within the shade that it and the edge hide more than half of, they take
    /// the touches that would reach it, and pass a drag on to the list.
    Handle<Image> TopGuard;
    Handle<Image> BottomGuard;
    /// How far `Top` and `Bottom` reach in once the list runs on far past them.
    float TopLength = 0;
    float BottomLength = 0;
    /// For a list whose rows leave room empty at an end of its content, as the place of a row pinned to the list's
    /// edge does: `Top` and `Bottom` measure from the rows alone, so that a row standing at its place next to the
    /// pinned one is not shaded, and they keep their whole length, so that a row that only begins to slide under the
    /// pinned one lies under the shade whole, faint at first.
    bool FromRows = false;
    /// For a list that comes to rest with an edge between two rows: `Top` and `Bottom` shade only a row that the edge
    /// cuts, the more the deeper the cut and the more of the row still shows, so that a row standing whole at the edge
    /// is not shaded and one slipping out of sight takes its shade with it.
    bool OverCutRowsOnly = false;
    Handle<Image> Left;
    Handle<Image> Right;
    /// For a row whose card on show may meet either side: `Left` and `Right` shade only a card that their edge cuts, by
    /// as much of it as lies past the edge, so that a card standing whole at a side is not shaded, whatever runs on
    /// beyond it, and the card cut at either side fades out as softly.
    bool CutCardsOnly = false;
    /// Over this length a row that the list's top edge cuts, as it slips under a bar there, fades out whole, so that
    /// no part of a card shows cut under the bar, neither at rest nor for more than a moment on the way. Each row
    /// takes a canvas group for it; 0 leaves the rows as they are.
    float TopRowFade = 0;
    /// The same at the list's foot, for a row that the bottom edge cuts: it shows only once all but this length of it
    /// has come into view, so that no sliver of the next card stands above what follows the list.
    float BottomRowFade = 0;

    /// The ground's colour at a height of the world.
    Color GroundAt(float y) const;

protected:
    void LateUpdate() override;

private:
    void Shade(Image& fade, Image* cover, Image* guard, float hidden, bool fromTop, float length) const;
    /// How far in from its edge a shade of that strength at its edge, over that length and with a cover over that
    /// length (or none, at 0), hides more than half of what lies beneath.
    static float HiddenOverHalf(float strength, float length, float coverLength);
    /// How much of the ground shows `depth` in from the shade's outer edge, over which nothing shows at all.
    static float Shown(float strength, float length, float coverLength, float depth);
    /// How far in from the shade's outer edge, at that height of the world, reach the rows ending within the shade
    /// that it and the edge hide more than half of; 0 for none.
    float HiddenRowsDepth(float outerEdge, bool fromTop, float strength, float length, float coverLength) const;
    void ShadeSide(Image& fade, float hidden, bool fromLeft) const;
    void FadeCutRows() const;
    /// How much a row that the edge at that height of the world cuts has its shade show, by the rule of
    /// `OverCutRowsOnly`, as a length of the list hidden past the edge; 0 where the edge falls between rows.
    float CutPast(float edge, bool fromTop) const;
    /// How much of the card that the side at that breadth of the world cuts lies past it; 0 where it cuts none.
    float CutAcross(float edge, bool fromLeft) const;
};

}  // namespace Code
