/*
 * Turns the event's request for its window into a change of menu state, with event and progress as
 * the payload.
 */
#include "views/events/lines/lines_event_presenter.h"

#include "events/lines/lines_event.h"
#include "meta/meta_state_machine.h"
#include "views/events/lines/lines_event_main_state.h"

namespace Code {

REGISTER_SERVICE(LinesEventPresenter, ILinesEventScreens);

bool LinesEventPresenter::OpenWindow(Ref<LinesEvent> event, Ref<LinesEventProgress> progress) {
    // With the map already open nothing is entered, and false tells the caller so.
    if (_menu.IsIn<LinesEventMainState>()) return false;
    _menu.Enter<LinesEventMainState>(LinesEventPayload{std::move(event), std::move(progress)});
    return true;
}

}  // namespace Code
