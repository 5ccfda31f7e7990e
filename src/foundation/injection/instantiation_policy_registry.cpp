/*
 * Answers whether a class is shared or built anew, trying its own rule first, then a policy it
 * inherited earlier, then the contracts it meets, and last the default. Results of the costly
 * search over contracts are remembered in two places: matches by key, misses by the object's
 * class.
 */
#include "foundation/injection/instantiation_policy_registry.h"

#include "foundation/injection/service_catalogue.h"

namespace Code {

void InstantiationPolicyRegistry::Register(const Injection::Contract& contract, InstantiationPolicy policy) {
    _contractPolicies.Set(*contract.Key, {contract, policy});
    // A class that matched no contract so far may match the new one.
    _unruled.Clear();
}

InstantiationPolicy InstantiationPolicyRegistry::GetPolicy(const std::type_info& key, Object* sample) {
    if (const Rule* own = _contractPolicies.Find(key)) return own->Policy;
    if (const InstantiationPolicy* inherited = _basePolicies.Find(key)) return *inherited;
    // Without an object, the contracts the class is registered under still tell: a class that failed to build under a
    // transient interface is not cached as a shared null.
    if (!sample) {
        if (const Injection::Definition* definition = Injection::FindDefinition(key)) {
            for (const Injection::Contract& contract : definition->Contracts) {
                if (const Rule* rule = _contractPolicies.Find(*contract.Key)) return rule->Policy;
            }
        }
        return DefaultPolicy;
    }

    // The object's own type, unlike keys from KeyOf(), which name a pointer type; the lookup and
    // the later Add must both use it.
    const std::type_index kind = typeid(*sample);
    if (_unruled.Contains(kind)) return DefaultPolicy;
    for (const auto& [type, rule] : _contractPolicies) {
        // Cast gives null for an object outside the contract. The first match is stored; a further
        // one fails TryAdd, leaves the stored policy as it is and only warns.
        if (!rule.Contract.Cast(sample) || _basePolicies.TryAdd(key, rule.Policy)) continue;
        Log::Warning(
            Format("[container] Ambiguous instantiation policy contract found for {0} -> {1}, "
                   "InstantiationPolicy.{2} will be used!",
                   FullTypeName(key), FullTypeName(*rule.Contract.Key),
                   _basePolicies.At(key) == InstantiationPolicy::Single ? "Single" : "Transient"));
    }
    if (const InstantiationPolicy* found = _basePolicies.Find(key)) return *found;
    _unruled.Add(kind);
    return DefaultPolicy;
}

}  // namespace Code
