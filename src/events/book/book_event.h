#pragma once

#include "events/book/book_event_data.h"
#include "events/game_event.h"

namespace Code {

/// A book whose pages are levels with a mechanic of their own.
// UNFINISHED: the event itself; the level flow reads its data
class BookEvent : public IGameEvent {
public:
    Ref<BookEventData> Data;
};

}  // namespace Code
