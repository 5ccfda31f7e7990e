#pragma once

#include "engine/render/texture.h"

#include <string>

namespace Drive {

/// The bytes of an opaque PNG file.
std::string EncodePng(const Engine::Texture& picture);

} // namespace Drive
