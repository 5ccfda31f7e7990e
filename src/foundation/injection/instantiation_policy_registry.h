#pragma once

#include <typeindex>

#include "foundation/injection/service.h"

namespace Code {

/// Decides which classes are shared and which are built anew. A policy for an interface holds for all that implement
/// it.
class InstantiationPolicyRegistry {
public:
    InstantiationPolicy DefaultPolicy = InstantiationPolicy::Single;

    void Register(const Injection::Contract& contract, InstantiationPolicy policy);
    /// What a class derives from shows fully only in an object of it; without a `sample` its own policy counts, then
    /// those of the contracts it is registered under.
    InstantiationPolicy GetPolicy(const std::type_info& key, Object* sample);

private:
    struct Rule {
        Injection::Contract Contract;
        InstantiationPolicy Policy;
    };

    Dictionary<std::type_index, Rule> _contractPolicies;
    Dictionary<std::type_index, InstantiationPolicy> _basePolicies;
    /// Classes of objects that no contract with a policy casts, which take the default: each shared service is asked
    /// about each time it is resolved, and trying every contract on it costs a cast apiece.
    HashSet<std::type_index> _unruled;
};

}  // namespace Code
