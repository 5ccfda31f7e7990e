#include "meta/collections/collections_unlocked_controller.h"

namespace Code {

REGISTER_SERVICE(CollectionsUnlockedController);

void CollectionsUnlockedController::Init() {
    // UNFINISHED: queue the announcement
}

}  // namespace Code
