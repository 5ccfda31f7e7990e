#pragma once

#include "content/configs/booster_type.h"
#include "events/book/book_event_data.h"
#include "play/board_test.h"

/// A board in a level of a book event, for a player who has three of each booster.
class BookBoardTest : public BoardTest {
protected:
    BookBoardTest();

    /// Makes the next level a page of a book with that mechanic and its shipped look.
    Code::BookEventData& UseMechanic(Code::EventMechanic mechanic);
    /// Plays a page of Egg Hunt: a basket at the board's bottom left that two eggs fill, and the eggs at (4, 0) and
    /// (4, 1), among arrows.
    void PlayEggsBesideABasket();
    /// Presses the booster's button, and waits for the bar.
    void Use(Code::BoosterType type);
    int& Stock(Code::BoosterType type) const;
    /// Row by row from the top: # for a covered cell, and . for any other.
    std::string Covered() const;
};
