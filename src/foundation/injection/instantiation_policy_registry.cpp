#include "foundation/injection/instantiation_policy_registry.h"

namespace Code {

void InstantiationPolicyRegistry::Register(const Injection::Contract& contract, InstantiationPolicy policy) {
    _contractPolicies.Set(*contract.Key, {contract, policy});
}

InstantiationPolicy InstantiationPolicyRegistry::GetPolicy(const std::type_info& key, Object* sample) {
    if (const Rule* own = _contractPolicies.Find(key)) return own->Policy;
    if (const InstantiationPolicy* inherited = _basePolicies.Find(key)) return *inherited;

    for (const auto& [type, rule] : _contractPolicies) {
        if (!rule.Contract.Cast(sample) || _basePolicies.TryAdd(key, rule.Policy)) continue;
        Log::Warning(
            Format("[container] Ambiguous instantiation policy contract found for {0} -> {1}, "
                   "InstantiationPolicy.{2} will be used!",
                   FullTypeName(key), FullTypeName(*rule.Contract.Key),
                   _basePolicies.At(key) == InstantiationPolicy::Single ? "Single" : "Transient"));
    }
    return _basePolicies.GetOr(key, DefaultPolicy);
}

}  // namespace Code
