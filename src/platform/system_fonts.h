#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::SystemFonts {

/// The bytes of an installed Noto font such as "NotoSansThai-Bold", if it is there.
std::optional<std::string> Read(std::string_view name);

}  // namespace Platform::SystemFonts
