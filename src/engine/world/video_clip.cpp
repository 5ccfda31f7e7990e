#include "engine/world/video_clip.h"

#include <webp/demux.h>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace Engine {

struct VideoClip::Source {
    std::string Key;
    std::optional<VideoClip::Contents> Contents;
};

namespace {

constexpr int LargestSide = 4096;

Static<VideoClip::Reader> reader;

VideoClip::Contents Index(std::string_view key, std::string bytes) {
    VideoClip::Contents contents{.Bytes = std::move(bytes)};
    const WebPData data{reinterpret_cast<const std::uint8_t*>(contents.Bytes.data()), contents.Bytes.size()};
    const std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)> file(WebPDemux(&data), WebPDemuxDelete);
    contents.Width = static_cast<int>(WebPDemuxGetI(file.get(), WEBP_FF_CANVAS_WIDTH));
    contents.Height = static_cast<int>(WebPDemuxGetI(file.get(), WEBP_FF_CANVAS_HEIGHT));
    if (!file || contents.Width > LargestSide || contents.Height > LargestSide) {
        Log::Error("[Video] Cannot read the clip " + std::string(key));
        return {};
    }
    int milliseconds = 0;
    WebPIterator frame;
    for (bool more = WebPDemuxGetFrame(file.get(), 1, &frame); more; more = WebPDemuxNextFrame(&frame)) {
        milliseconds += std::clamp(frame.duration, 1, 10'000);
        contents.FrameEnds.push_back(static_cast<float>(milliseconds) / 1000);
    }
    WebPDemuxReleaseIterator(&frame);
    return contents;
}

}  // namespace

VideoClip::VideoClip(std::string_view key) {
    if (!key.empty()) _source = std::make_shared<Source>(Source{std::string(key), std::nullopt});
}

VideoClip::VideoClip(std::string_view key, std::string bytes)
    : _source(std::make_shared<Source>(Source{std::string(key), Index(key, std::move(bytes))})) {}

void VideoClip::SetReader(Reader newReader) {
    *reader = std::move(newReader);
}

const std::string& VideoClip::Key() const {
    static const std::string none;
    return _source ? _source->Key : none;
}

float VideoClip::Length() const {
    return Read().FrameEnds.empty() ? 0 : Read().FrameEnds.back();
}

const VideoClip::Contents& VideoClip::Read() const {
    static const Contents none;
    if (!_source) return none;
    if (!_source->Contents) _source->Contents = Index(Key(), (*reader ? (*reader)(Key()) : std::nullopt).value_or(""));
    return *_source->Contents;
}

}  // namespace Engine
