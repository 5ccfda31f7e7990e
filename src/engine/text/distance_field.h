#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Turns an anti-aliased shape into a signed distance field of the same size: 128 on the edge, 255 at `spread` pixels
/// inside and 0 at `spread` pixels outside.
std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, int width, int height, float spread);

}  // namespace Engine
