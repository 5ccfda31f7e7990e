#pragma once

#include "foundation/prelude.h"

namespace Code {

class BookEvent;
struct BookEventProgress;

/// The book event's screens, as the event asks for them. The views implement it.
struct IBookEventScreens {
    virtual ~IBookEventScreens() = default;

    /// Opens the book's window on the menu, unless it is open already.
    virtual void OpenWindow(Ref<BookEvent> book, Ref<BookEventProgress> progress) = 0;
};

}  // namespace Code
