#include "meta/collections/collections_controller.h"

namespace Code {

REGISTER_SERVICE(CollectionsController);

}  // namespace Code
