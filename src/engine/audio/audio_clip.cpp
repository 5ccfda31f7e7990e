/*
 * Builds a clip from its catalogue entry with a deferred reader in place of the bytes, and throws
 * when the entry has no length above zero.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/asset_files.h"
#include "engine/assets/catalog.h"

namespace Engine {

Ref<AudioClip> AudioClip::FromAsset(const std::string& key) {
    auto readBytes = AssetFiles::ReadLater(key);
    const float seconds = AssetFiles::Contents().Assets.At(key).Seconds;
    if (seconds <= 0) throw std::runtime_error("The asset \"" + key + "\" is not a sound");
    return New<AudioClip>(key, seconds, std::move(readBytes));
}

}  // namespace Engine
