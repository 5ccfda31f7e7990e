#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An animated WebP picture: a cheap value that may be null. Like a sprite it is read on first use, and records store
/// it as its key. One that cannot be read is logged once and has no frames.
class VideoClip {
public:
    using Reader = std::function<std::optional<std::string>(const std::string& key)>;

    struct Contents {
        std::string Bytes;
        int Width = 1;
        int Height = 1;
        std::vector<float> FrameEnds;  // in seconds
    };

    VideoClip() = default;
    VideoClip(std::nullptr_t) {}
    /// An empty key gives the null clip.
    explicit VideoClip(std::string_view key);
    explicit VideoClip(const char* key) : VideoClip(std::string_view(key)) {}
    VideoClip(std::string_view key, std::string bytes);

    /// Installed with the asset catalogue.
    static void SetReader(Reader reader);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const VideoClip& other) const { return Key() == other.Key(); }

    const std::string& Key() const;
    /// In seconds; 0 for the null clip.
    float Length() const;
    int Width() const { return Shape().Width; }
    int Height() const { return Shape().Height; }
    const std::vector<float>& FrameEnds() const { return Shape().FrameEnds; }
    /// The bytes are read again once nobody holds them: a clip only keeps its size and timing.
    std::shared_ptr<const Contents> Read() const;

private:
    const Contents& Shape() const;

    struct Source;
    std::shared_ptr<Source> _source;
};

}  // namespace Engine
