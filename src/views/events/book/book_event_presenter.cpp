#include "views/events/book/book_event_presenter.h"

#include "events/book/book_event.h"
#include "meta/meta_state_machine.h"
#include "views/events/book/book_event_main_state.h"

namespace Code {

REGISTER_SERVICE(BookEventPresenter, IBookEventScreens);

void BookEventPresenter::OpenWindow(Ref<BookEvent> book, Ref<BookEventProgress> progress) {
    if (_menu.IsIn<BookEventMainState>()) return;
    _menu.Enter<BookEventMainState>(BookEventPayload{.Event = std::move(book), .Progress = std::move(progress)});
}

}  // namespace Code
