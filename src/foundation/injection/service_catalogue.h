#pragma once

#include "foundation/injection/service.h"

namespace Code::Injection {

/// What REGISTER_SERVICE says about a class.
struct Definition {
    Object* (*Construct)();
    List<Contract> Contracts;

    const std::type_info& Key() const { return *Contracts.First().Key; }
};

/// Null for a class that is not registered.
const Definition* FindDefinition(const std::type_info& key);
/// The classes registered for an interface, by name, so that the linker has no say in the order.
List<const Definition*> FindImplementations(const std::type_info& key);

}  // namespace Code::Injection
