#include "views/events/book/book_event_main_state.h"

namespace Code {

REGISTER_SERVICE(BookEventMainState);

}  // namespace Code
