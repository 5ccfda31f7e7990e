/*
 * Plays clips through SDL_mixer: long ones on its single music stream, the others on a fixed set
 * of channels, decoded once for each key. Both kinds take their voice numbers from one counter,
 * and SetGain and Stop find a voice by comparing its number with the last one given to the stream
 * and to each channel. While an OnFirstUse object lives, Current opens the device on demand. Play
 * uses the voices unchecked, so it must be called on a device got from Current that is not null.
 */
#include "platform/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "platform/window.h"

namespace Platform {
namespace {

using Engine::AudioClip;

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Channels = 32;
constexpr float StreamedSeconds = 10;

AudioDevice* OpenDevice = nullptr;
AudioDevice::OnFirstUse* Waiting = nullptr;

SDL_RWops* ReaderOf(const std::string& bytes) {
    // SDL does not copy the bytes, so they must outlive the reader and whatever still reads
    // through it.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// A file that cannot be read now leaves the sound silent, as one that cannot be decoded does.
std::string BytesOf(const AudioClip& clip) {
    try {
        return clip.ReadBytes();
    } catch (const std::exception& error) {
        Engine::Log::Error("[Audio] " + std::string(error.what()));
        return {};
    }
}

int ToVolume(float gain) {
    // A gain of 1 gives MIX_MAX_VOLUME, which is 128, and 0.5 gives 64.
    return Engine::RoundToInt(gain * MIX_MAX_VOLUME);
}

}  // namespace

struct AudioDevice::Voices {
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    int Last = 0;
    std::array<int, Channels> ByChannel{};
    std::map<std::string, Chunk> DecodedByKey;
    int Streamed = 0;
    /// The stream reads its file as it plays, so its bytes are held until the next stream takes its place.
    std::string StreamedBytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> Stream{nullptr, Mix_FreeMusic};

    int StartStream(const AudioClip& clip, float gain, int repeats) {
        // The old stream must go before its bytes are overwritten, since it still reads from them.
        Stream.reset();
        StreamedBytes = BytesOf(clip);
        Stream.reset(Mix_LoadMUS_RW(ReaderOf(StreamedBytes), SDL_TRUE));
        Mix_VolumeMusic(ToVolume(gain));
        return Streamed = Stream && Mix_PlayMusic(Stream.get(), repeats) == 0 ? ++Last : 0;
    }

    /// When every channel is busy, the oldest sound gives way.
    int StartEffect(const AudioClip& clip, float gain, int repeats) {
        Chunk& chunk = DecodedByKey.try_emplace(clip.Key, nullptr, Mix_FreeChunk).first->second;
        // The temporary bytes last until the end of this statement, by which time the sound is
        // decoded. A failed decode leaves the chunk null, so the next play tries again.
        if (!chunk) chunk.reset(Mix_LoadWAV_RW(ReaderOf(BytesOf(clip)), SDL_TRUE));
        const int free = Mix_GroupAvailable(-1);
        const int channel = free >= 0 ? free : std::max(Mix_GroupOldest(-1), 0);
        Mix_Volume(channel, ToVolume(gain));
        // Playing on a busy channel cuts off its sound, and the new number replaces the old, so
        // later calls for the old voice match nothing.
        return ByChannel.at(channel) = chunk && Mix_PlayChannel(channel, chunk.get(), repeats) >= 0 ? ++Last : 0;
    }
};

AudioDevice::AudioDevice() {
    const std::lock_guard starting(Window::StartingLock());
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0) {
        Engine::Log::Info(std::string("[Audio] Playing without sound: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(Channels);
    _voices = std::make_unique<Voices>();
    OpenDevice = this;
}

AudioDevice::~AudioDevice() {
    if (_voices) {
        OpenDevice = nullptr;
        // Chunks and music have to be freed while the mixer is still open.
        _voices.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
    // Once only: a machine without a loudspeaker is not asked again.
    if (Waiting && !Waiting->_device) Waiting->_device = std::make_unique<AudioDevice>();
    return OpenDevice;
}

AudioDevice::OnFirstUse::OnFirstUse() {
    Waiting = this;
}

AudioDevice::OnFirstUse::~OnFirstUse() {
    if (Waiting == this) Waiting = nullptr;
}

int AudioDevice::Play(const Engine::Ref<AudioClip>& clip, float gain, bool loop) {
    // SDL_mixer counts the repeats after the first play: -1 loops without end, 0 plays once.
    const int repeats = loop ? -1 : 0;
    return clip->Length > StreamedSeconds ? _voices->StartStream(*clip, gain, repeats)
                                          : _voices->StartEffect(*clip, gain, repeats);
}

void AudioDevice::SetGain(int voice, float gain) {
    // Channels that have played nothing also hold 0, so without this a failed voice would match
    // them all.
    if (voice == 0) return;
    if (voice == _voices->Streamed) Mix_VolumeMusic(ToVolume(gain));
    for (int channel = 0; channel < Channels; ++channel) {
        if (voice == _voices->ByChannel[channel]) Mix_Volume(channel, ToVolume(gain));
    }
}

void AudioDevice::Stop(int voice) {
    if (voice == 0) return;
    if (voice == _voices->Streamed) Mix_HaltMusic();
    for (int channel = 0; channel < Channels; ++channel) {
        if (voice == _voices->ByChannel[channel]) Mix_HaltChannel(channel);
    }
}

}  // namespace Platform
