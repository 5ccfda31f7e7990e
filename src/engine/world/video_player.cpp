/*
 * Turns playing time into a frame number and lets the target texture ask for that frame's pixels
 * later. `Update` picks the frame from the clip's end times, moves the time on and calls `Show`
 * only when the frame has changed. `Prepare` makes the decoder on demand and `SetClip` drops it,
 * so that the next one is made from the new clip.
 */
#include "engine/world/video_player.h"

#include <webp/demux.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace Engine {

/// Frames build on each other, so going back means starting again from the first.
class ClipDecoder {
public:
    explicit ClipDecoder(const VideoClip& clip) : _contents(clip.Read()) {
        const std::string& bytes = _contents->Bytes;
        const WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
        _decoder.reset(WebPAnimDecoderNew(&data, nullptr));
    }

    Texture::Bytes Decode(int frame) {
        // With frame 5 decoded, asking for 7 decodes two more, asking for 5 again reuses the
        // pixels, and asking for 1 resets and decodes frames 0 and 1.
        if (frame < _frame) {
            WebPAnimDecoderReset(_decoder.get());
            _frame = -1;
        }
        for (int ignored = 0; _frame < frame; ++_frame) {
            if (!WebPAnimDecoderGetNext(_decoder.get(), &_pixels, &ignored)) return {};
        }
        return {_pixels, _pixels + _contents->Width * _contents->Height * 4};
    }

private:
    // The WebP decoder reads from these bytes without copying them, so they are declared before it
    // and destroyed after it.
    std::shared_ptr<const VideoClip::Contents> _contents;
    std::unique_ptr<WebPAnimDecoder, decltype(&WebPAnimDecoderDelete)> _decoder{nullptr, WebPAnimDecoderDelete};
    std::uint8_t* _pixels = nullptr;
    int _frame = -1;
};

void VideoPlayer::SetClip(VideoClip clip) {
    Stop();
    _clip = std::move(clip);
    _decoder.reset();
}

void VideoPlayer::Prepare() {
    if (_clip && !_decoder) _decoder = std::make_shared<ClipDecoder>(_clip);
}

void VideoPlayer::Play() {
    _playing = true;
    // Makes the next `Update` show a frame even if it is the one shown before a pause.
    _shownFrame = -1;
}

void VideoPlayer::Pause() {
    _playing = false;
}

void VideoPlayer::Stop() {
    Pause();
    _time = 0;
}

void VideoPlayer::SetTime(float seconds) {
    const float length = _clip.Length();
    // The remainder is below the length, so `Update` finds a frame that ends after it: in a clip
    // of 2 s, 2.5 becomes 0.5.
    _time = length > 0 && seconds > 0 ? std::fmod(seconds, length) : 0;
}

void VideoPlayer::Update() {
    if (!_playing || !_clip) return;
    const std::vector<float>& ends = _clip.FrameEnds();
    // The frame is chosen before the time moves on, so playing from 0 starts with frame 0. With
    // ends at 0.1 and 0.2, a time of 0.1 already belongs to frame 1.
    const auto frame = static_cast<int>(std::ranges::upper_bound(ends, _time) - ends.begin());
    SetTime(_time + Time::DeltaTime());
    if (frame != _shownFrame) Show(frame);
}

void VideoPlayer::Show(int frame) {
    Prepare();
    _shownFrame = frame;
    if (TargetTexture) {
        TargetTexture->Reset(_clip.Width(), _clip.Height());
        // The request shares ownership of the decoder, which therefore outlives a `SetClip` made
        // before the pixels are asked for.
        TargetTexture->SetPixelsLater([decoder = _decoder, frame] { return decoder->Decode(frame); });
    }
    OnFrameReady.Raise();
}

}  // namespace Engine
