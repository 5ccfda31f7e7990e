#pragma once

#include <string>

#include "engine/core/dictionary.h"
#include "engine/core/promise.h"

namespace Platform {

/// Named texts that a server can change without a new build.
class RemoteValues {
public:
    using Values = Engine::Dictionary<std::string, std::string>;

    virtual ~RemoteValues() = default;

    virtual Engine::Promise<> SetDefaults(Values defaults) = 0;
    /// Gets the server's values, unless those at hand are younger than the given age.
    virtual Engine::Promise<> Fetch(int cacheExpirationSeconds) = 0;
    /// Puts the fetched values in force, for this run and the next.
    virtual Engine::Promise<> Activate() = 0;
    /// The value in force, else the default, else the empty text.
    virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace Platform
