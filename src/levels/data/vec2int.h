#pragma once

#include <compare>

#include "engine/core/record.h"

namespace Code {

/// A grid position as level assets store it. Row 0 is the bottom one.
struct vec2int {
    int x = 0;
    int y = 0;

    RECORD(x, y);
    auto operator<=>(const vec2int&) const = default;
};

}  // namespace Code
