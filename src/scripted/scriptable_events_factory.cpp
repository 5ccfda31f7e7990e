/*
 * Registers the factory as a service; its templates are in the header.
 */
#include "scripted/scriptable_events_factory.h"

namespace Code {

REGISTER_SERVICE(ScriptableEventsFactory);

}  // namespace Code
