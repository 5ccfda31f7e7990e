/*
 * Registers RestoreKeysButtonController with the service injection; its members are inline.
 */
#include "events/keys/restore_keys_button_controller.h"

namespace Code {

REGISTER_SERVICE(RestoreKeysButtonController);

}  // namespace Code
