#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// SHA-256, as lower-case hexadecimal.
std::string Checksum(std::string_view bytes);

}  // namespace Engine
