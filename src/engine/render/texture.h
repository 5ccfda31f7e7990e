#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

enum class PixelFormat {
    Rgba,      // four bytes, with straight alpha
    Distance,  // one byte: 128 on a shape's edge, more inside it
};

enum class TextureFilter {
    Point,
    Linear,
    Mipmapped,  // for art that is drawn much smaller than it is stored
};

/// Multiplies each colour of straight RGBA pixels by its alpha. Filtering straight alpha would let the colour of
/// invisible pixels bleed into edges.
std::vector<std::uint8_t> PremultiplyAlpha(std::vector<std::uint8_t> pixels);

/// The bytes of a picture's pixels and of all its smaller levels of detail.
std::size_t LevelsByteCount(int width, int height, int channels);
/// The pixels at half the size, each the mean of four; a side of one pixel stays one.
std::vector<std::uint8_t> HalvedPixels(const std::vector<std::uint8_t>& pixels, int width, int height, int channels);
/// The pixels followed by each smaller level of detail, every one half the one before, down to a single pixel.
/// Pixels with room reserved for `LevelsByteCount` are not moved.
std::vector<std::uint8_t> WithSmallerLevels(std::vector<std::uint8_t> pixels, int width, int height, int channels);

/// A picture in memory, top row first. The renderer uploads it when it is first drawn and again after each change,
/// so making and filling one needs no graphics context. Always hold one by `TexturePtr`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// Transparent until it is filled.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);
    Texture(int width, int height, Bytes pixels, PixelFormat format = PixelFormat::Rgba);
    /// Calls `decode` when the pixels are first needed, unless `SetPixels` has brought them by then.
    Texture(int width, int height, std::function<Bytes()> decode);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    TextureFilter Filter = TextureFilter::Linear;
    bool Repeats = false;
    /// Colours that already carry their alpha, as filtering needs, so that the renderer takes them as they are.
    bool IsPremultiplied = false;
    /// Its pixels go on with its smaller levels of detail (`WithSmallerLevels`), made where they were decoded, so that
    /// the renderer has none to make. Set it before the pixels are first read.
    bool CarriesLevels = false;

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == PixelFormat::Rgba ? 4 : 1; }

    /// Throws what the decode throws, and the texture stays undecoded.
    const Bytes& Pixels() const;
    /// Frees the pixels of a texture that was made from a `decode` and has not changed; they come back when needed.
    void ReleasePixels() const;
    /// The pixels for a copy that is made once: moved out, and released, when they would come back; copied otherwise.
    Bytes TakePixels() const;
    void SetPixels(Bytes pixels);
    /// Replaces the pixels with ones that are only computed if somebody looks at them.
    void SetPixelsLater(std::function<Bytes()> decode);
    /// Called once, when the texture is first about to be drawn: it may start making its pixels elsewhere. It is called
    /// once more after each `NoteCopyDropped` that finds the pixels let go.
    void SetOnFirstDrawn(std::function<void()> start) {
        _onFirstDrawn = start;
        _startMaking = std::move(start);
    }
    void NoteDrawn() const {
        if (_onFirstDrawn) std::exchange(_onFirstDrawn, nullptr)();
    }
    /// Tells whether the pixels that `SetOnFirstDrawn` started making elsewhere are done.
    void SetMadeElsewhere(std::function<bool()> isDone) { _isMadeElsewhere = std::move(isDone); }
    /// Whether reading the pixels now waits for nothing: they are in memory, or were made elsewhere and are done.
    bool HasPixelsAtHand() const { return !_decode || (_isMadeElsewhere && _isMadeElsewhere()); }
    /// The renderer has let its copy go, as one of a screen left or scrolled away: should it be drawn again, its pixels
    /// are made again beside the frame, as they were the first time, rather than in the frame that uploads them.
    void NoteCopyDropped() const {
        if (_decode && _pixels.empty()) _onFirstDrawn = _startMaking;
    }
    /// Overwrites a block whose top left corner is `left`, `top`.
    void SetBlock(int left, int top, int width, int height, std::span<const std::uint8_t> pixels);
    /// Frees the pixels and takes a new size; the texture is transparent again.
    void Reset(int width, int height);

    /// Single pixels are addressed like the board: (0, 0) is the bottom left one.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Differs after every change, and from that of every other texture.
    std::uint32_t Version() const { return _version; }

private:
    std::size_t ByteCount() const;
    std::size_t OffsetOf(int x, int y) const;

    int _width = 1;
    int _height = 1;
    PixelFormat _format;
    std::uint32_t _version = 0;
    mutable Bytes _pixels;
    mutable std::function<Bytes()> _decode;
    std::function<Bytes()> _firstDecode;
    mutable std::function<void()> _onFirstDrawn;
    std::function<void()> _startMaking;
    std::function<bool()> _isMadeElsewhere;
    std::uint32_t _firstVersion = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture that a `VideoPlayer` draws into. It takes the size of the clip that it shows.
using RenderTexture = Texture;

}  // namespace Engine
