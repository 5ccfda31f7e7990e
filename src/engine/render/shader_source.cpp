/*
 * Assembles the GLSL text of both shader stages. The vertex stage is the same for all variants;
 * the fragment stage is joined from a common head, one `Shade` function picked by the variant's
 * shader, and a common `main`. That `main` samples a texture, passes the texel through `Shade` and
 * multiplies it by the vertex colour. The head has to come before the shades, since they call its
 * helpers and read its inputs. Colours are treated as premultiplied by alpha throughout.
 */
#include "engine/render/shader_source.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// Maps pixels from the bottom left to clip space: on a screen 400 wide, x of 0, 200 and 400
// becomes -1, 0 and 1. `source` is flat because it carries choices, not amounts to blend across a
// triangle.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inDetail;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec2 inSource;
uniform vec2 screenSize;
out vec2 uv;
out vec2 detail;
out vec4 color;
flat out vec2 source;

void main() {
    uv = inUv;
    detail = inDetail;
    color = inColor;
    source = inSource;
    gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// `Sample` compares `source.x` with halves, so that 2 picks `textures[2]`; the chain is there
// because GLSL ES 3.00 allows only constant indices into a sampler array. `Coverage` divides a
// value by its change per pixel: on the edge, at 0, it gives 0.5, and half a pixel to either side
// 0 or 1. `Lightness` divides alpha out again, and `Cover` multiplies its shades by alpha to stay
// premultiplied.
constexpr const char* FragmentHead = R"(
precision highp float;
in vec2 uv;
in vec2 detail;
in vec4 color;
flat in vec2 source;
out vec4 result;
uniform sampler2D textures[TEXTURES];
uniform vec4 tint;
uniform vec4 effectColor;
uniform float tintAmount, gradientAmount, angle, rays, diagonalAmount, invertReveal, effectMult;
const float turn = 6.2831853;
const float sharpen = -0.5;

vec4 Sample() {
#if TEXTURES > 3
    if (source.x > 2.5) return texture(textures[3], uv, sharpen);
#endif
#if TEXTURES > 2
    if (source.x > 1.5) return texture(textures[2], uv, sharpen);
#endif
#if TEXTURES > 1
    if (source.x > 0.5) return texture(textures[1], uv, sharpen);
#endif
    return texture(textures[0], uv, sharpen);
}

// How much of this pixel lies where the value is positive.
float Coverage(float value) {
    float perPixel = length(vec2(dFdx(value), dFdy(value)));
    return clamp(value / max(perPixel, 1e-5) + 0.5, 0.0, 1.0);
}

float Lightness(vec4 texel) {
    return dot(texel.rgb, vec3(0.299, 0.587, 0.114)) / max(texel.a, 1e-4);
}

// Hides a picture behind a plain shade, or behind gold with a turning shine. Gold keeps the picture's light and dark
// over the same range as the plain shade, so that a scene filling its card reads in it as a scene, not as a gold tile.
vec4 Cover(vec4 texel, float shade) {
    vec2 direction = vec2(cos(angle * turn), sin(angle * turn));
    float shine = clamp(dot(detail - 0.5, direction) * 1.4 + 0.5, 0.0, 1.0);
    vec3 gold = mix(vec3(0.96, 0.66, 0.1), vec3(1.0, 0.9, 0.5), shine);
    vec3 covered = mix(texel.rgb, tint.rgb * shade * texel.a, tintAmount);
    return vec4(mix(covered, gold * shade * texel.a, gradientAmount), texel.a);
}
)";

// With `source.y` above 0.5 the red channel is read as a distance field whose outline lies at
// `detail.x`. The coverage is taken before the choice, as derivatives are undefined within
// branches that differ between neighbouring pixels.
constexpr const char* PlainShade = R"(
vec4 Shade(vec4 texel) {
    float glyph = Coverage(texel.r - detail.x);
    return source.y > 0.5 ? vec4(glyph) : texel;
}
)";

// At a full tint, black areas come out at 0.62 of the tint and white ones at all of it.
constexpr const char* GreyShade = R"(
vec4 Shade(vec4 texel) {
    return Cover(texel, mix(0.62, 1.0, Lightness(texel)));
}
)";

// A faint shading of the picture's own light and dark keeps its inner lines, so that a picture whose outline is a
// plain ball or box still reads as itself.
constexpr const char* SilhouetteShade = R"(
vec4 Shade(vec4 texel) {
    return Cover(texel, mix(0.8, 1.0, Lightness(texel)));
}
)";

// The diagonal runs from 0 where `detail` is (0, 1) to 1 at (1, 0). The edge travels from -0.01 to
// 1.01, so that it starts and ends just outside the picture. `invertReveal` at 1 shows the part
// that the edge has not passed yet.
constexpr const char* WipeShade = R"(
vec4 Shade(vec4 texel) {
    float diagonal = (detail.x + 1.0 - detail.y) * 0.5;
    float passed = Coverage(mix(-0.01, 1.01, diagonalAmount) - diagonal);
    return texel * mix(passed, 1.0 - passed, invertReveal);
}
)";

constexpr const char* FrostShade = R"(
vec2 Scatter(vec2 cell) {
    return fract(sin(vec2(dot(cell, vec2(127.1, 311.7)), dot(cell, vec2(269.5, 183.3)))) * 43758.5453);
}

// One brightness for each shard of a scattered mosaic.
float Shard(vec2 point) {
    vec2 corner = floor(point - 0.5);
    float nearest = 9.0;
    float shade = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 cell = corner + vec2(i & 1, i >> 1);
        vec2 seed = Scatter(cell);
        float away = distance(point, cell + 0.2 + 0.6 * seed);
        shade = away < nearest ? fract(seed.x * 7.0) : shade;
        nearest = min(nearest, away);
    }
    return shade;
}

vec4 Shade(vec4 texel) {
    vec2 stretch = vec2(1.0, length(vec2(dFdx(detail.x), dFdy(detail.x))) / length(vec2(dFdx(detail.y), dFdy(detail.y))));
    vec2 fromEdge = min(detail, 1.0 - detail) * stretch;
    float depth = -log(exp(-14.0 * fromEdge.x) + exp(-14.0 * fromEdge.y)) / 14.0;
    float shard = Shard(detail * stretch * 16.0);
    float strength = clamp(effectMult, 0.0, 1.5);
    float ice = (1.0 - smoothstep(0.0, 0.02 + 0.13 * strength, depth + 0.05 * (shard - 0.5))) * min(strength * 2.0, 1.0);
    return texel * vec4(mix(effectColor.rgb, vec3(1.0), 0.55 * shard), 1.0) * ice * effectColor.a;
}
)";

// A whole number of pairs lets the wave meet itself where `atan` jumps: 9 rays give 4 pairs, and
// fewer than 2 still give 1. `angle` has a whole multiplier too, so that going from 0 to 1 ends on
// the picture it began with.
constexpr const char* RaysShade = R"(
vec4 Shade(vec4 texel) {
    vec2 fromCentre = detail - 0.5;
    float pairs = max(floor(rays * 0.5), 1.0);
    float wave = sin(atan(fromCentre.y, fromCentre.x) * pairs + angle * turn * max(floor(pairs / 8.0), 1.0));
    return texel * Coverage(wave) * (1.0 - smoothstep(0.15, 0.5, length(fromCentre)));
}
)";

// A discarded pixel writes to no buffer, so a mask takes its shape from the picture's alpha and
// not from the whole quad.
constexpr const char* FragmentMain = R"(
void main() {
    result = Shade(Sample()) * color;
#if WRITES_MASK
    if (result.a < 0.5) discard;
#endif
}
)";

const char* ShadeFunction(Shader shader) {
    switch (shader) {
        case Shader::Grey: return GreyShade;
        case Shader::Silhouette: return SilhouetteShade;
        case Shader::Wipe: return WipeShade;
        case Shader::Frost: return FrostShade;
        case Shader::Rays: return RaysShade;
        default: return PlainShade;
    }
}

}  // namespace

std::string VertexShaderSource() {
    return VertexShader;
}

std::string FragmentShaderSource(const ShaderVariant& variant) {
    // The version line must come first in GLSL. `{:d}` writes the flag as 0 or 1, as `#if` needs;
    // the shader texts are arguments, so their braces are not read as format fields.
    return fmt::format("#version 300 es\n#define TEXTURES {}\n#define WRITES_MASK {:d}\n{}{}{}", variant.TextureCount,
                       variant.WritesMask, FragmentHead, ShadeFunction(variant.Shader), FragmentMain);
}

}  // namespace Engine
