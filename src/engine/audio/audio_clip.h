#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace Engine {

/// A baked sound. It is loaded like any other asset, but its compressed bytes stay in their file until it is played:
/// the mixer keeps what it decodes, so holding them as well would only cost memory.
struct AudioClip {
    std::string Key;
    float Length = 0;  ///< in seconds
    std::function<std::string()> ReadBytes;

    static Ref<AudioClip> FromAsset(const std::string& key);
};

}  // namespace Engine
