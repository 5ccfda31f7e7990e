#pragma once

namespace Code {

/// What the tutorials' overlay asks of a board in play under it. The tutorials' steps implement it.
class IBoardUnderOverlay {
public:
    virtual ~IBoardUnderOverlay() = default;
    /// Glides the board in play, taking `duration`, to where it shows whole under that height of the screen, a share
    /// of it from its foot, so that a note above it covers none of its arrows; false where no board is in play.
    virtual bool MakeRoomUnder(float top, float duration) = 0;
    /// The same over that height, so that a note under the board, by a button at the screen's foot, covers none of its
    /// arrows.
    virtual bool MakeRoomOver(float bottom, float duration) = 0;
    /// Glides it back to where it stood before.
    virtual void GiveRoomBack(float duration) = 0;
    /// Whether one of these glides runs: the view comes to rest, and follows the bars, once it has arrived, rather than
    /// heading meanwhile for a rest judged from a place it only passes through.
    virtual bool Glides() const = 0;
    /// Stops the glide where the view stands, as the magnet's zoom does that takes the view on from there, and as a
    /// new level does.
    virtual void StopGlide() = 0;
};

class Container;

/// Binds the tutorials' steps as the board's side of the overlay, which every level start asks for, so that the
/// container never has to guess at it.
void BindBoardUnderOverlay(Container& container);

}  // namespace Code
