#pragma once

#include <string>

#include "engine/core/dictionary.h"
#include "engine/core/object.h"

namespace Engine {

/// A channel of the mixer, which sets the level of every source that plays through it.
struct AudioMixerGroup {
    static constexpr float Silence = -80;

    std::string Name;
    float Decibels = 0;

    float Gain() const;
};

/// Named groups. The level of the group "sfx" is the parameter "sfx volume", in decibels.
class AudioMixer {
public:
    /// Has one group for each parameter.
    explicit AudioMixer(const Dictionary<std::string, float>& parameters);

    /// Null when there is no such group.
    Ref<AudioMixerGroup> FindGroup(const std::string& name) const;
    /// Both throw for an unknown parameter.
    float GetFloat(const std::string& parameter) const { return _groups.At(parameter)->Decibels; }
    void SetFloat(const std::string& parameter, float decibels) { _groups.At(parameter)->Decibels = decibels; }

private:
    Dictionary<std::string, Ref<AudioMixerGroup>> _groups;
};

}  // namespace Engine
