#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "engine/world/video_clip.h"
#include "foundation/prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
class VideoPlayer;
}  // namespace Engine

namespace Code {

/// The looping clip that stands in for a won picture. Two players fade into each other to hide the seam.
class LevelVideoBgView : public Behaviour {
public:
    void Build();

    CanvasGroup& GetCanvasGroup() const { return *_canvasGroup; }

    void SetVideo(const VideoClip& clip, Vector2 localPosition, Vector2 size);
    /// Moves the clip, playing or not, to stand over the picture where it is now.
    void Place(Vector2 localPosition, Vector2 size);
    /// `onFrameReady` hears of every frame of the first player until the next start, or until its owner is gone.
    void StartVideoLoop(Owner owner, Action<> onFrameReady);
    void Reset();
    void CleanupVideo();

private:
    struct VideoPlayerRawImage {
        Handle<VideoPlayer> Player;
        Handle<Engine::Image> Image;
        float Time = 0;
        float Duration = 0;
        bool Active = false;
        /// The very first cycle does not fade in.
        bool FirstPlay = false;

        /// The rim's and the shadow's copies of its frames, in the order of the halo's copies.
        List<Handle<Engine::Image>> Halo;

        void Start(float time, bool isFirst);
        void Advance(float seconds);
        float Alpha() const;
        void Show(float alpha);
    };

    void Update() override;
    void OnFrameReady();

    Handle<CanvasGroup> _canvasGroup;
    Handle<Node> _halo;
    Handle<Node> _mask;
    std::array<VideoPlayerRawImage, 2> _players;
    bool _playing = false;
    Owner _listener;
    Action<> _onFrameReady;
};

}  // namespace Code
