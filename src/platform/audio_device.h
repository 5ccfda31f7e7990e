#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace Platform {

/// The loudspeaker, for as long as this object lives. On a machine without one the game runs silent.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Opens the loudspeaker when a sound first asks for it, for as long as this object lives, so that nothing of it
    /// is heard or said before the game makes its first sound.
    class OnFirstUse;

    /// Null when no device is open.
    static AudioDevice* Current();

    /// Gives the number of the new voice, which is never used again; 0 when the clip cannot be played.
    /// A long clip is streamed, and takes the place of the long clip before it.
    int Play(const Engine::Ref<Engine::AudioClip>& clip, float gain, bool loop);
    /// A voice that has ended is ignored.
    void SetGain(int voice, float gain);
    void Stop(int voice);

private:
    struct Voices;
    std::unique_ptr<Voices> _voices;
};

class AudioDevice::OnFirstUse {
public:
    OnFirstUse();
    OnFirstUse(const OnFirstUse&) = delete;
    OnFirstUse& operator=(const OnFirstUse&) = delete;
    ~OnFirstUse();

private:
    friend class AudioDevice;
    std::unique_ptr<AudioDevice> _device;
};

}  // namespace Platform
