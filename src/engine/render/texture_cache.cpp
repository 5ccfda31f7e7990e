#include "engine/render/texture_cache.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

constexpr int MostIdleFrames = 60 * 60;

/// Filtering straight alpha would let the colour of invisible pixels bleed into edges.
Texture::Bytes Premultiplied(Texture::Bytes pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * pixels[pixel + 3] + 127) / 255);
    }
    return pixels;
}

void SetSampling(const Texture& texture) {
    const GLint near = texture.Filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint far = texture.Filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : near;
    const GLint wrap = texture.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, far);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// The picture at half its size, each pixel the mean of four.
Texture::Bytes Halved(const Texture::Bytes& pixels, int width, int height, int channels) {
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    const int right = width > 1 ? channels : 0;
    const int below = height > 1 ? width * channels : 0;
    Texture::Bytes half(static_cast<std::size_t>(halfWidth) * halfHeight * channels);
    std::uint8_t* target = half.data();
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            const std::uint8_t* source = pixels.data() + static_cast<std::size_t>(y * width + x) * 2 * channels;
            for (int channel = 0; channel < channels; ++channel, ++source)
                *target++ = (source[0] + source[right] + source[below] + source[below + right] + 2) / 4;
        }
    }
    return half;
}

/// The smaller levels are made here, since a software rasteriser stalls the frame for far longer to make them.
void Upload(const Texture& texture) {
    const bool isColored = texture.Format() == PixelFormat::Rgba;
    Texture::Bytes pixels = isColored ? Premultiplied(texture.Pixels()) : texture.Pixels();
    int width = texture.Width();
    int height = texture.Height();
    SetSampling(texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, isColored ? GL_RGBA8 : GL_R8, width, height, 0, isColored ? GL_RGBA : GL_RED,
                     GL_UNSIGNED_BYTE, pixels.data());
        if (texture.Filter != TextureFilter::Mipmapped || (width == 1 && height == 1)) return;
        pixels = Halved(pixels, width, height, texture.BytesPerPixel());
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
}

}  // namespace

TextureCache::~TextureCache() {
    for (const auto& [texture, copy] : _copies) glDeleteTextures(1, &copy.Name);
}

void TextureCache::Bind(const Texture& texture, int unit) {
    Copy& copy = _copies[&texture];
    if (copy.Name == 0) {
        glGenTextures(1, &copy.Name);
        copy.Original = texture.weak_from_this();
    }
    copy.IdleFrames = 0;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    if (copy.Version != texture.Version()) {
        Upload(texture);
        texture.ReleasePixels();
        copy.Version = texture.Version();
    }
}

void TextureCache::DropUnused() {
    for (auto& [texture, copy] : _copies) ++copy.IdleFrames;
    std::erase_if(_copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        const bool unused = copy.Original.expired() || copy.IdleFrames > MostIdleFrames;
        if (unused) glDeleteTextures(1, &copy.Name);
        return unused;
    });
}

}  // namespace Engine
