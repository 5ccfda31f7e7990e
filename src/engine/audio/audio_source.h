#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Plays one clip at a time, while it is active. It keeps time by the frames, so it behaves the same with no sound
/// device. Nothing is heard while the game has no focus.
class AudioSource : public Behaviour {
public:
    Ref<AudioClip> Clip;
    Ref<AudioMixerGroup> OutputGroup;
    float Volume = 1;
    bool Loop = false;

    void Play();
    void Stop();
    /// Raised with the clip's key each time a source starts one, whether or not a device plays it: what a scripted
    /// session sounds like can be read from it.
    static Event<std::string>& OnAnyPlay();
    bool IsPlaying() const { return _secondsLeft > 0; }
    /// From 0 to 1, after the mixer.
    float Gain() const;

private:
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    int _voice = 0;
    float _secondsLeft = 0;
};

}  // namespace Engine
