#pragma once

#include "foundation/injection/service.h"

namespace Code {

class GalleryGrid;
class PlayerDataController;

/// Brings in the day's new levels: the list glides to its top while their cards pop up one after another.
class GalleryReveal : public Service {
public:
    /// False when there is nothing to reveal. Otherwise the list opens at the first row of older levels.
    bool TryStart();
    /// Plays one frame; false once the reveal is over.
    bool Advance();

private:
    /// True when the row is whole.
    bool GrowRow(int index);

    GalleryGrid& _grid = Inject();
    PlayerDataController& _playerData = Inject();

    int _revealRowCount = 0;
    float _delay = 0;
    float _animStartPos = 0;
    /// Both fall from the starting offset: one paces the cards, the other the list.
    float _yPosForScale = 0;
    float _yPosForMove = 0;
};

}  // namespace Code
