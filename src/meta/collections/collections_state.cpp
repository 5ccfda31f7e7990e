#include "meta/collections/collections_state.h"

namespace Code {

REGISTER_SERVICE(CollectionsState);

}  // namespace Code
