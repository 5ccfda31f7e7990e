#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/dictionary.h"
#include "engine/core/promise.h"

namespace Platform {

/// How a fetch that failed is reported: with every cause met on the way, each with the service's code when the
/// service itself gave it.
class RemoteValuesErrors : public std::runtime_error {
public:
    /// The service's codes. A device that is offline is expected, and is no fault of the game.
    enum Code { NoConnection = 1, UnreadableAnswer = 2 };

    struct Cause {
        std::optional<int> ServiceCode;
        std::string Message;

        /// The message with what it is: the service's error and its code, or a failure of the game's own.
        std::string FullText() const;
    };

    explicit RemoteValuesErrors(std::vector<Cause> causes);

    const std::vector<Cause>& Causes() const { return _causes; }

private:
    std::vector<Cause> _causes;
};

/// Named texts that a server can change without a new build.
class RemoteValues {
public:
    using Values = Engine::Dictionary<std::string, std::string>;

    virtual ~RemoteValues() = default;

    virtual Engine::Promise<> SetDefaults(Values defaults) = 0;
    /// Gets the server's values, unless those at hand are younger than the given age. Rejects with
    /// `RemoteValuesErrors`.
    virtual Engine::Promise<> Fetch(int cacheExpirationSeconds) = 0;
    /// Puts the fetched values in force, for this run and the next.
    virtual Engine::Promise<> Activate() = 0;
    /// The value in force, else the default, else the empty text.
    virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace Platform
