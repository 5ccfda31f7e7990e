#pragma once

#include "foundation/prelude.h"

namespace Code {

namespace EventViewUtils {

/// The seconds until an end, never below 0.
inline int GetRemainingTime(const Function<int()>& getTimeFunc, int currentTime) {
    return std::max(0, getTimeFunc() - currentTime);
}

}  // namespace EventViewUtils

}  // namespace Code
