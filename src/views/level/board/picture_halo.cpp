#include "views/level/board/picture_halo.h"

#include <cmath>

namespace Code::PictureHalo {
namespace {

// Lengths are shares of the picture's longer side.
constexpr float RimWidth = 0.022f;
constexpr Engine::Color RimColor = Engine::Color::Hex(0xFFFFFF);
constexpr Engine::Color ShadowColor = Engine::Color::Hex(0x7A4A00);
constexpr float ShadowAlpha = 0.045f;
constexpr float ShadowWidth = 0.01f;
constexpr float ShadowDrop = 0.018f;

}  // namespace

bool IsRim(int copy) {
    return copy >= ShadowRings * RingCopies;
}

Engine::Vector2 Offset(int copy, float side) {
    const int ring = copy / RingCopies;
    // The shadow's outer ring is the widest and faintest reach of it; together they fade out from the rim.
    const float radius = side * (RimWidth + (IsRim(copy) ? 0 : ShadowWidth * static_cast<float>(ShadowRings - ring)));
    const float angle = 2 * Engine::Pi * static_cast<float>(copy % RingCopies) / RingCopies;
    const Engine::Vector2 drop(0, IsRim(copy) ? 0 : -ShadowDrop * side);
    return drop + radius * Engine::Vector2(std::cos(angle), std::sin(angle));
}

float Alpha(int copy) {
    return IsRim(copy) ? 1 : ShadowAlpha;
}

Engine::Material Look(int copy) {
    return Engine::Material::Silhouette()
        .SetFloat("_TintAmount", 1)
        .SetColor("_Color", IsRim(copy) ? RimColor : ShadowColor);
}

}  // namespace Code::PictureHalo
