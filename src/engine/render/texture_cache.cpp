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

void Upload(const Texture& texture) {
    const auto send = [&texture](GLint storage, GLenum layout, const Texture::Bytes& pixels) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, storage, texture.Width(), texture.Height(), 0, layout, GL_UNSIGNED_BYTE,
                     pixels.data());
    };
    if (texture.Format() == PixelFormat::Rgba)
        send(GL_RGBA8, GL_RGBA, Premultiplied(texture.Pixels()));
    else
        send(GL_R8, GL_RED, texture.Pixels());
    if (texture.Filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(texture);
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
