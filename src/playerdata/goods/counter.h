#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Code {

/// A counter after a change: it stops at 0, and no gift from the server is big enough to wrap it round.
inline int ChangedCounter(int counter, int delta) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{counter} + delta, 0, std::numeric_limits<int>::max()));
}

}  // namespace Code
