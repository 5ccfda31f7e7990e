#pragma once

namespace Code::EnumUtils {

/// Whether the value has no bit outside the mask.
template <class Flags>
constexpr bool IsFlagSet(Flags value, Flags mask) {
    return (static_cast<int>(value) & ~static_cast<int>(mask)) == 0;
}

}  // namespace Code::EnumUtils
