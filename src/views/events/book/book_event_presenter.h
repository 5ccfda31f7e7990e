#pragma once

#include "events/book/book_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class MetaStateMachine;

/// Puts the book event's window on the menu, as the event asks.
class BookEventPresenter : public Service, public IBookEventScreens {
public:
    void OpenWindow(Ref<BookEvent> book, Ref<BookEventProgress> progress) override;

private:
    MetaStateMachine& _menu = Inject();
};

}  // namespace Code
