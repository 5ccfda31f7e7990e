#include "meta/calendar/calendar_levels_provider.h"

namespace Code {

REGISTER_SERVICE(CalendarLevelsProvider);

Promise<> CalendarLevelsProvider::Initialize() {
    // UNFINISHED: load the months
    return Promise<>::Resolved();
}

}  // namespace Code
