#pragma once

#include "ui/view.h"

namespace Code {

/// What the player reads on a screen rather than taps: its title, its hero, a gift it holds out. What stands over a
/// screen for a while, such as the medal plates, keeps off these where it can, as it keeps off buttons.
class Landmark : public Behaviour {
public:
    /// Where it shows in the world: the letters of a label, however much wider its rectangle.
    Rect Shown() const { return ShownOf(Self()); }
    /// The same of any node: the letters of a label, or the whole of anything else.
    static Rect ShownOf(const Node& node);

    /// A card's own picture, such as the hero of a gallery's event card, is seen with the card: where the card is wider
    /// than what stands over it, that may stand over its picture, leaving its words and its middle clear. A picture
    /// that is its card's whole face, as in a grid of them, is read on its own.
    bool WithItsCard = false;
    /// A name that its end tells from others, such as a day's date: cut there, it reads as another, as any heading cut
    /// at its start reads worst.
    bool ReadsToItsEnd = false;
    /// What the moment is about, such as the day just won as its picture lands in it: the player's eye is on all of
    /// it, and any of it hidden counts as much as a heading cut.
    bool SeenWhole = false;
    /// What nothing standing over the screen for a while may cover at all, as an event window's title, whose name is
    /// the first thing the player reads there, or a gallery card's button. The carousel's page dots are covered whole,
    /// by a strip in the seam that holds them, or not at all.
    bool NeverCovered = false;
};

/// A band that a screen keeps for what stands over it for a while, such as the medal plates, where every place would
/// hide some of what the player came to it for: they stand there, over whatever else the band holds.
class PlatesPlace : public Behaviour {};

/// A seam between what a screen shows, lower than a plate, such as the gallery's between its carousel and its grid:
/// where no place under the top bar is clear, the medal plates stand there one at a time as low strips, over whatever
/// else the seam holds, rather than lower down among what the screen shows.
class PlatesSeam : public Behaviour {
public:
    /// What a strip there hides whole, such as the carousel's page dots: it fades out as the strip comes in and back
    /// as the strip goes, so that it never shows through one half faded.
    Handle<Node> Under;
};

/// Marks a screen whose heading the medal plates keep off whole, as an event window's title and hero: where no place
/// under the top bar is clear of what the player reads and taps, they may stand in the bar's own row instead, one at a
/// time, between its buttons and its counters.
class PlatesBesideTheBarsControls : public Behaviour {};

namespace Kit {
/// Marks a node as what the player reads.
inline void MarkLandmark(Node& node) {
    if (!node.Get<Landmark>()) node.Add<Landmark>();
}
/// Marks a card's own picture, seen with the card.
inline void MarkCardPicture(Node& node) {
    MarkLandmark(node);
    node.Get<Landmark>()->WithItsCard = true;
}
/// Marks what the player reads that nothing may stand over.
inline void MarkNeverCovered(Node& node) {
    MarkLandmark(node);
    node.Get<Landmark>()->NeverCovered = true;
}
}  // namespace Kit

}  // namespace Code
