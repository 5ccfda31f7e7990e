#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Bake {

/// Where something is authored.
struct Place {
    std::string File;
    int Line = 1;
};

/// A fault in the authored content, worded like a compiler's so that editors can jump to it.
class ContentError : public std::runtime_error {
public:
    template <class... Args>
    ContentError(const Place& place, fmt::format_string<Args...> message, Args&&... args)
        : runtime_error(fmt::format("{}:{}: error: {}", place.File, place.Line,
                                    fmt::format(message, std::forward<Args>(args)...))) {}
};

}  // namespace Bake
