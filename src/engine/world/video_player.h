#pragma once

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/world/video_clip.h"

namespace Engine {

class ClipDecoder;

/// Plays a clip in a loop into a render texture. A frame is only decoded if the texture is drawn.
class VideoPlayer : public Behaviour {
public:
    TexturePtr TargetTexture;
    /// Raised for each new frame, starting with the first after `Play`. A clip that cannot be read shows one
    /// empty frame, so that nobody waits for ever.
    Event<> OnFrameReady;

    const VideoClip& Clip() const { return _clip; }
    /// Stops the player.
    void SetClip(VideoClip clip);

    /// Reads the clip now rather than at the first frame.
    void Prepare();
    void Play();
    void Pause();
    /// Pauses and rewinds.
    void Stop();
    bool IsPlaying() const { return _playing; }

    /// Seconds into the clip.
    float Time() const { return _time; }
    void SetTime(float seconds);

protected:
    void Update() override;

private:
    void Show(int frame);

    VideoClip _clip;
    std::shared_ptr<ClipDecoder> _decoder;
    bool _playing = false;
    float _time = 0;
    int _shownFrame = -1;
};

}  // namespace Engine
