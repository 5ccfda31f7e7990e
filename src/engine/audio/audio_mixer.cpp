/*
 * Keeps groups under their full parameter names, so `FindGroup` puts back the suffix that the
 * constructor cuts off.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace Engine {
namespace {

constexpr const char* VolumeSuffix = " volume";

}  // namespace

float AudioMixerGroup::Gain() const {
    // 0 dB gives 1 and -20 dB gives 0.1; from -80 dB down the result is exactly 0 instead of
    // 0.0001.
    return Decibels <= Silence ? 0 : std::pow(10.0f, Decibels / 20);
}

AudioMixer::AudioMixer(const Dictionary<std::string, float>& parameters) {
    for (const auto& [parameter, decibels] : parameters) {
        _groups.Set(parameter, New<AudioMixerGroup>(parameter.substr(0, parameter.rfind(VolumeSuffix)), decibels));
    }
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    return _groups.GetOr(name + VolumeSuffix);
}

}  // namespace Engine
