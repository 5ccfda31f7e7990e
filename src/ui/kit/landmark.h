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
};

namespace Kit {
/// Marks a node as what the player reads.
inline void MarkLandmark(Node& node) {
    if (!node.Get<Landmark>()) node.Add<Landmark>();
}
}  // namespace Kit

}  // namespace Code
