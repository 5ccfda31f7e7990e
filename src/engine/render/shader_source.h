#pragma once

#include <string>

#include "engine/render/material.h"

namespace Engine {

/// What tells one compiled program from another. Each is as small as it can be, because a software rasteriser pays
/// for every branch, taken or not.
struct ShaderVariant {
    Engine::Shader Shader = Shader::Default;
    int TextureCount = 1;
    bool WritesMask = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

std::string VertexShaderSource();
std::string FragmentShaderSource(const ShaderVariant& variant);

}  // namespace Engine
