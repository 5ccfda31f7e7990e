#include "meta/calendar/calendar_state.h"

namespace Code {

REGISTER_SERVICE(CalendarState);

}  // namespace Code
