#pragma once

#include <string>

#include "engine/core/object.h"

namespace Engine {

/// A baked sound, still compressed. It is loaded like any other asset.
struct AudioClip {
    std::string Key;
    float Length = 0;  ///< in seconds
    std::string Bytes;

    static Ref<AudioClip> FromAsset(const std::string& key);
};

}  // namespace Engine
