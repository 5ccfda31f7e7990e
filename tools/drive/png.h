#pragma once

#include <string>

#include "engine/render/texture.h"

namespace Drive {

/// The bytes of an opaque PNG file.
std::string EncodePng(const Engine::Texture& picture);

}  // namespace Drive
