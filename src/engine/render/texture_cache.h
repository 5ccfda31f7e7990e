#pragma once

#include <unordered_map>

#include "engine/render/texture.h"

namespace Engine {

/// The graphics context's copies of textures.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Uploads the texture first if it is new or has changed.
    void Bind(const Texture& texture, int unit);
    bool Holds(const Texture& texture) const { return _copies.contains(&texture); }
    /// Frees the copies of textures that are gone or have long been out of sight.
    /// Call it before each frame: a new texture may reuse an address.
    void DropUnused();

private:
    struct Copy {
        std::weak_ptr<const Texture> Original;
        unsigned Name = 0;
        std::uint32_t Version = 0;
        int IdleFrames = 0;
    };

    std::unordered_map<const Texture*, Copy> _copies;
};

}  // namespace Engine
