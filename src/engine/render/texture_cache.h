#pragma once

#include <unordered_map>

#include "engine/render/texture.h"

namespace Engine {

/// So many texels to a pixel that a quad drawn with them asks for no level of detail finer than this one.
float TexelsPerPixelAtLevel(int level);

/// The graphics context's copies of textures.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Notes, before the texture is bound, how few of its texels a pixel spans in this frame. A mipmapped texture
    /// is only uploaded down to the level of detail that this needs; one that nobody noted is uploaded whole.
    void Need(const Texture& texture, float texelsPerPixel);
    /// Uploads the texture first if it is new or has changed, or if the frame needs more of its detail. A texture whose
    /// pixels cannot be made is logged once and drawn clear, and made again in the next frame.
    void Bind(const Texture& texture, int unit);
    /// Whether the copy is up to date and as detailed as the frame needs.
    bool Holds(const Texture& texture) const;
    /// Whether an up-to-date copy is there, of any level of detail.
    bool HasCopy(const Texture& texture) const;
    /// Counts the copy as drawn in this frame, so that it is kept for a screen that will draw it soon.
    void Keep(const Texture& texture);
    /// Frees the copies of textures that are gone. Call it before each frame: a new texture may reuse an address.
    void BeginFrame();
    /// Frees, after a frame, the copies of textures that it left out and that a screen drew which has been left.
    void EndFrame();
    /// Frees the copies of textures that the last frame left out once they have not been drawn for a while, as
    /// `EndFrame` does; between frames, while the screen rests.
    void DropLeft();
    /// What the copies take.
    std::size_t Bytes() const;

private:
    struct Copy {
        std::weak_ptr<const Texture> Original;
        unsigned Name = 0;
        std::uint32_t Version = 0;
        /// Frames drawn since it was last drawn, counting the one that drew it.
        int IdleFrames = 0;
        /// Unscaled seconds.
        float LastDrawn = 0;
        /// The finest level of detail that was uploaded.
        int Level = 0;
        std::size_t Bytes = 0;
        /// Negative until this frame says.
        float TexelsPerPixel = -1;
        /// Its pixels could not be made, so it holds a clear texel in their place.
        bool HasFailed = false;
    };

    std::size_t UploadOrBlank(const Texture& texture, int level, Copy& copy);

    std::unordered_map<const Texture*, Copy> _copies;
    float _trimmed = -1000;  ///< when the allocator last handed freed memory back
};

}  // namespace Engine
