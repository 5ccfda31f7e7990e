#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The form a noun takes after a whole number in a language: "one", "few", "many" or "other".
std::string_view PluralForm(std::string_view languageCode, int64_t count);

}  // namespace Engine
