/*
 * Gets state objects by resolving their type in the injection container.
 */
#include "foundation/states/state_factory.h"

namespace Code {

REGISTER_SERVICE(StateFactory, IStateFactory);

std::shared_ptr<void> StateFactory::GetState(const std::type_info& key) {
    return Injection::Resolve(key);
}

}  // namespace Code
