/*
 * Registers the controller as a service; its members are defined inline in the class.
 */
#include "events/travel/event_energy_view_controller.h"

namespace Code {

REGISTER_SERVICE(EventEnergyViewController);

}  // namespace Code
