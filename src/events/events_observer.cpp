#include "events/events_observer.h"

namespace Code {

REGISTER_SERVICE(EventsObserver);

}  // namespace Code
