#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;

/// Plays clips on pooled sources, each of which goes back when its clip has ended.
class AudioPool : public Service {
public:
    Promise<> Initialize();

    /// A stored track can be ended by `RecycleMixerGroupClips`. A queued one gives way when its group is crowded.
    void Play(const Ref<AudioClip>& clip, const Ref<AudioMixerGroup>& group, float volume, bool storeTrack,
              bool storeTrackToQueue);
    void RecycleMixerGroupClips(const std::string& groupName);

private:
    ConfigsProvider& _configs = Inject();

    Handle<Node> _parent;
    /// By mixer group. A track is the timer that ends a playing clip.
    Dictionary<std::string, List<Tween>> _storedTracks;
    Dictionary<std::string, List<Tween>> _queuedTracks;
};

}  // namespace Code
