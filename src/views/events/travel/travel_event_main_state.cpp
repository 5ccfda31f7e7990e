#include "views/events/travel/travel_event_main_state.h"

namespace Code {

REGISTER_SERVICE(TravelEventMainState);

}  // namespace Code
