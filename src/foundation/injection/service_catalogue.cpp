/*
 * Keeps the table of buildable classes that startup registration fills and the container searches,
 * by class or by interface.
 */
#include "foundation/injection/service_catalogue.h"

#include <typeindex>

namespace Code::Injection {
namespace {

Dictionary<std::type_index, Definition>& Definitions() {
    // Made on first use, so it exists whichever .cpp file registers first.
    static Dictionary<std::type_index, Definition> definitions;
    return definitions;
}

}  // namespace

void Register(Object* (*construct)(), std::initializer_list<Contract> contracts) {
    Definitions().Set(*contracts.begin()->Key, {construct, contracts});
}

const Definition* FindDefinition(const std::type_info& key) {
    return Definitions().Find(key);
}

List<const Definition*> FindImplementations(const std::type_info& key) {
    List<const Definition*> found;
    for (const auto& [type, definition] : Definitions()) {
        // A class lists itself as its first contract, so asking for a registered class finds that
        // class too.
        if (definition.Contracts.Any([&](const Contract& contract) { return *contract.Key == key; })) {
            found.Add(&definition);
        }
    }
    found.SortBy([](const Definition* definition) { return FullTypeName(definition->Key()); });
    return found;
}

}  // namespace Code::Injection
