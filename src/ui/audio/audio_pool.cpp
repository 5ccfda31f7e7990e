/*
 * Plays each clip on a source spawned from the object pool, with a timer as long as the clip that
 * gives the source back. That timer is the track kept in the stored and queued lists, so
 * completing it early is how a playing clip is cut short.
 */
#include "ui/audio/audio_pool.h"

#include "content/configs/audio_config.h"
#include "content/configs/configs_provider.h"
#include "foundation/pools/object_pool.h"

namespace Code {
namespace {

void Release(Handle<AudioSource> source) {
    // The source is stopped and let go of its clip and group before it is recycled, so the next
    // user gets it blank.
    source->Stop();
    source->Clip = nullptr;
    source->OutputGroup = nullptr;
    ObjectPool::Recycle(source);
}

}  // namespace

REGISTER_SERVICE(AudioPool);
REGISTER_TEMPLATE_AS(AudioSource, NameOf<AudioSource>(), [](AudioSource&) {});

Promise<> AudioPool::Initialize() {
    if (!_parent) _parent = Node::Create("AudioSourceParent");
    return Promise<>::Resolved();
}

void AudioPool::Play(const Ref<AudioClip>& clip, const Ref<AudioMixerGroup>& group, float volume, bool storeTrack,
                     bool storeTrackToQueue) {
    if (!clip || !group || !_parent) return;
    const auto source = ObjectPool::CreatePoolAndSpawn<AudioSource>(_parent);
    if (!source) return;
    source->Clip = clip;
    source->OutputGroup = group;
    source->Volume = volume;
    source->Play();

    List<Tween>& queue = _queuedTracks[group->Name];
    // With a maximum of 3 and three tracks queued, the oldest is completed before the new one is
    // added. The check for an empty queue protects `RemoveFirst` if the maximum is zero or less.
    if (!queue.IsEmpty() && queue.Count() >= _configs.AudioConfig->MaximumSimultaneousSounds) {
        queue.RemoveFirst().Complete();
    }

    const Tween track = Tweens::DelayedCall(source, clip->Length, [source] { Release(source); });
    if (storeTrackToQueue) queue.Add(track);
    if (storeTrack) {
        List<Tween>& stored = _storedTracks[group->Name];
        // Tracks that are over are dropped here, so the list does not grow with every clip played.
        stored.RemoveAll([](const Tween& earlier) { return !earlier; });
        stored.Add(track);
    }
}

void AudioPool::RecycleMixerGroupClips(const std::string& groupName) {
    // The list is swapped for an empty one before its tracks are completed, so none of them stays
    // behind to be completed again.
    for (const Tween& track : std::exchange(_storedTracks[groupName], {})) track.Complete();
}

}  // namespace Code
