/*
 * Registers CommonKeysViewController with the service injection, using the header's inline
 * definition.
 */
#include "events/keys/common_keys_view_controller.h"

namespace Code {

REGISTER_SERVICE(CommonKeysViewController);

}  // namespace Code
