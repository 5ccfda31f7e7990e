/*
 * Reads animated WebP data through the installed reader and keeps its canvas size and frame end
 * times. Copies of a clip share one `Source`, so a read through one copy serves them all. Size and
 * timing queries go through `Shape`, which calls `Read` when nothing has been read yet; `Read`
 * passes the bytes to `Index`, which parses them into `Contents`.
 */
#include "engine/world/video_clip.h"

#include <webp/demux.h>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace Engine {

struct VideoClip::Source {
    std::string Key;
    /// Bytes that came with the clip, which it could not read again.
    std::shared_ptr<const Contents> Given;
    // Weak, so that the clip itself does not keep these bytes in memory; `Read` fills it again
    // after the last holder has let go.
    std::weak_ptr<const Contents> Read;
    /// What the bytes hold, without them, once they have been read.
    std::optional<Contents> Shape;
};

namespace {

constexpr int LargestSide = 4096;

Static<VideoClip::Reader> reader;

VideoClip::Contents Index(std::string_view key, std::string bytes) {
    // The demuxer points into these bytes instead of copying them, so they are moved into place
    // before it is made.
    VideoClip::Contents contents{.Bytes = std::move(bytes)};
    const WebPData data{reinterpret_cast<const std::uint8_t*>(contents.Bytes.data()), contents.Bytes.size()};
    const std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)> file(WebPDemux(&data), WebPDemuxDelete);
    contents.Width = static_cast<int>(WebPDemuxGetI(file.get(), WEBP_FF_CANVAS_WIDTH));
    contents.Height = static_cast<int>(WebPDemuxGetI(file.get(), WEBP_FF_CANVAS_HEIGHT));
    // Without a demuxer both sizes above come back as 0. The contents returned here have no
    // frames, which is how `Read` later recognises a failure.
    if (!file || contents.Width > LargestSide || contents.Height > LargestSide) {
        Log::Error("[Video] Cannot read the clip " + std::string(key));
        return {};
    }
    int milliseconds = 0;
    WebPIterator frame;
    for (bool more = WebPDemuxGetFrame(file.get(), 1, &frame); more; more = WebPDemuxNextFrame(&frame)) {
        // The clamp gives each frame at least 1 ms: durations of 40, 0 and 100 ms end at 0.04,
        // 0.041 and 0.141 s.
        milliseconds += std::clamp(frame.duration, 1, 10'000);
        contents.FrameEnds.push_back(static_cast<float>(milliseconds) / 1000);
    }
    WebPDemuxReleaseIterator(&frame);
    return contents;
}

VideoClip::Contents ShapeOf(const VideoClip::Contents& contents) {
    return {.Width = contents.Width, .Height = contents.Height, .FrameEnds = contents.FrameEnds};
}

}  // namespace

VideoClip::VideoClip(std::string_view key) {
    if (!key.empty()) _source = std::make_shared<Source>(Source{.Key = std::string(key)});
}

VideoClip::VideoClip(std::string_view key, std::string bytes) {
    auto given = std::make_shared<const Contents>(Index(key, std::move(bytes)));
    _source = std::make_shared<Source>(Source{.Key = std::string(key), .Given = given, .Shape = ShapeOf(*given)});
}

void VideoClip::SetReader(Reader newReader) {
    *reader = std::move(newReader);
}

const std::string& VideoClip::Key() const {
    static const std::string none;
    return _source ? _source->Key : none;
}

float VideoClip::Length() const {
    return FrameEnds().empty() ? 0 : FrameEnds().back();
}

std::shared_ptr<const VideoClip::Contents> VideoClip::Read() const {
    static const auto none = std::make_shared<const Contents>();
    if (!_source) return none;
    if (_source->Given) return _source->Given;
    if (auto held = _source->Read.lock()) return held;
    // One that could not be read is not tried again.
    if (_source->Shape && _source->Shape->FrameEnds.empty()) return none;
    auto read =
        std::make_shared<const Contents>(Index(Key(), (*reader ? (*reader)(Key()) : std::nullopt).value_or("")));
    _source->Read = read;
    _source->Shape = ShapeOf(*read);
    return read;
}

const VideoClip::Contents& VideoClip::Shape() const {
    static const Contents none;
    if (!_source) return none;
    // The result is dropped at once: the call is made for its side effect of filling `Shape`,
    // which stays after the bytes have gone.
    if (!_source->Shape) Read();
    return *_source->Shape;
}

}  // namespace Engine
