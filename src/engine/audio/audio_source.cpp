/*
 * Times a clip by a countdown in seconds, with the device's voice running beside it when there is
 * a device. `Play` stops the former clip before it starts the next, and `LateUpdate` passes on the
 * gain each frame, so changes of volume, mixer level or focus reach a clip already playing.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/scene/loop.h"
#include "platform/audio_device.h"

namespace Engine {

using Platform::AudioDevice;

namespace {

Static<Event<std::string>> AnyPlay;

}  // namespace

void AudioSource::Play() {
    Stop();
    if (!Clip || !IsActiveAndEnabled()) return;
    // Infinity less any frame time is still infinity, so a looping source counts as playing until
    // `Stop`.
    _secondsLeft = Loop ? std::numeric_limits<float>::infinity() : Clip->Length;
    if (AudioDevice* device = AudioDevice::Current()) _voice = device->Play(Clip, Gain(), Loop);
    OnAnyPlay().Raise(Clip->Key);
}

Event<std::string>& AudioSource::OnAnyPlay() {
    return *AnyPlay;
}

void AudioSource::Stop() {
    _secondsLeft = 0;
    // The voice is forgotten as it is handed over, so a later `Stop` cannot name it again.
    if (AudioDevice* device = AudioDevice::Current()) device->Stop(std::exchange(_voice, 0));
}

float AudioSource::Gain() const {
    return Loop::HasFocus() ? Clamp(Volume * (OutputGroup ? OutputGroup->Gain() : 1), 0, 1) : 0;
}

void AudioSource::LateUpdate() {
    if (!IsPlaying()) return;
    _secondsLeft -= Time::UnscaledDeltaTime();
    if (AudioDevice* device = AudioDevice::Current()) device->SetGain(_voice, Gain());
}

}  // namespace Engine
