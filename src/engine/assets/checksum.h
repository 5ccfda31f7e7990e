#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// SHA-256, as lower-case hexadecimal.
std::string Checksum(std::string_view bytes);
/// 64 bits, as hexadecimal: quick, and enough to tell a damaged file from a whole one.
std::string QuickChecksum(std::string_view bytes);
/// The quick checksum of the parts one after another, as of their bytes joined.
std::string QuickChecksum(std::initializer_list<std::string_view> parts);

}  // namespace Engine
