#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Drive {

/// Thrown by a command that cannot be carried out; its message is the answer's `error`.
class CommandError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The words of a command line, read from left to right. One that is missing or malformed throws `CommandError`.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool AtEnd() const { return _rest.empty(); }
    std::string Word();
    int Integer();
    /// A whole number that is not negative.
    int Count();
    float Number();
    double Seconds();
    bool OnOrOff();
    /// Two numbers in window pixels, as a screen position.
    Engine::Vector2 Position();
    /// The rest of the line, without quotes around it.
    std::string Text();

private:
    std::string_view _rest;
};

}  // namespace Drive
