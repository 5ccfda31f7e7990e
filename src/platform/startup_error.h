#pragma once

#include <stdexcept>

namespace Platform {

/// Why the game cannot start, as one line for the player to read.
class StartupError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace Platform
