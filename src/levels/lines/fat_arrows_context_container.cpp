/*
 * Registers the service that holds the running Lines level's context.
 */
#include "levels/lines/fat_arrows_context_container.h"

namespace Code {

REGISTER_SERVICE(FatArrowsContextContainer);

}  // namespace Code
