/*
 * Keeps a picture's bytes and prepares them for upload, by halving them into smaller levels and
 * multiplying colours by alpha. A texture either holds its bytes in `_pixels` or has a `_decode`
 * pending; reads and block writes go through `Pixels`, which runs the decode and fits the result
 * to `ByteCount`. Each change takes a new number from one shared counter. While that number still
 * equals `_firstVersion`, the bytes can be dropped or moved out, because `_firstDecode` brings
 * them back.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

// Atomic, so that textures changed on different threads still get different numbers. Numbering
// starts at 1, which leaves 0 for a `_firstVersion` that was never set.
std::atomic<std::uint32_t> LatestVersion;

}  // namespace

namespace {

/// The four channels of a pixel at the mean of a square of four, two pixels of `row` and the two below them: the
/// channels are summed two at a time in the halves of a word, as none of their sums passes 16 bits.
void HalveFour(const std::uint8_t* row, const std::uint8_t* below, std::uint8_t* target) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint32_t Even = 0x00FF00FF;
    std::uint32_t corners[4];
    std::memcpy(&corners[0], row, 4);
    std::memcpy(&corners[1], row + 4, 4);
    std::memcpy(&corners[2], below, 4);
    std::memcpy(&corners[3], below + 4, 4);
    // The 2 in each half rounds the later division by four to the nearest: 10, 11, 11 and 11 sum
    // to 45 with it, and give 11.
    std::uint32_t even = 0x00020002, odd = 0x00020002;
    for (const std::uint32_t corner : corners) {
        even += corner & Even;
        odd += (corner >> 8) & Even;
    }
    // The shift pushes the upper half's two lowest bits into the lower half; the mask clears them.
    const std::uint32_t mean = ((even >> 2) & Even) | (((odd >> 2) & Even) << 8);
    std::memcpy(target, &mean, 4);
}

/// The picture at half its size, each pixel the mean of four.
template <int Channels>
void Halve(const std::uint8_t* pixels, int width, int height, std::uint8_t* target) {
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    // A side of one pixel has no neighbour, so a step of zero counts the same pixel twice and the
    // divisor stays four.
    const int right = width > 1 ? Channels : 0;
    const int below = height > 1 ? width * Channels : 0;
    for (int y = 0; y < halfHeight; ++y) {
        // Found anew from the full width, since an odd row is not read to its end: of 5 pixels,
        // two steps cover 4 and the fifth is left out.
        const std::uint8_t* source = pixels + static_cast<std::size_t>(y) * 2 * width * Channels;
        int x = 0;
        if constexpr (Channels == 4) {
            if (right != 0 && below != 0) {
                for (; x < halfWidth; ++x, source += 2 * Channels, target += Channels)
                    HalveFour(source, source + below, target);
            }
        }
        for (; x < halfWidth; ++x, source += 2 * Channels) {
            for (int channel = 0; channel < Channels; ++channel) {
                *target++ = static_cast<std::uint8_t>((source[channel] + source[channel + right] +
                                                       source[channel + below] + source[channel + below + right] + 2) /
                                                      4);
            }
        }
    }
}

}  // namespace

std::vector<std::uint8_t> HalvedPixels(const std::vector<std::uint8_t>& pixels, int width, int height, int channels) {
    std::vector<std::uint8_t> half(static_cast<std::size_t>(std::max(width / 2, 1)) * std::max(height / 2, 1) *
                                   channels);
    if (channels == 4) {
        Halve<4>(pixels.data(), width, height, half.data());
    } else {
        Halve<1>(pixels.data(), width, height, half.data());
    }
    return half;
}

std::size_t LevelsByteCount(int width, int height, int channels) {
    // A 4 by 2 picture of four channels takes 32 + 8 + 4 = 44 bytes.
    std::size_t total = static_cast<std::size_t>(width) * height * channels;
    while (width > 1 || height > 1) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        total += static_cast<std::size_t>(width) * height * channels;
    }
    return total;
}

std::vector<std::uint8_t> WithSmallerLevels(std::vector<std::uint8_t> pixels, int width, int height, int channels) {
    // Each level is made from the one before it, in place after it.
    pixels.resize(LevelsByteCount(width, height, channels));
    // Taken only after the resize, which may move the bytes. Each level is written just past the
    // one it is read from, so the two never overlap.
    std::uint8_t* level = pixels.data();
    for (; width > 1 || height > 1; width = std::max(width / 2, 1), height = std::max(height / 2, 1)) {
        std::uint8_t* next = level + static_cast<std::size_t>(width) * height * channels;
        if (channels == 4) {
            Halve<4>(level, width, height, next);
        } else {
            Halve<1>(level, width, height, next);
        }
        level = next;
    }
    return pixels;
}

std::vector<std::uint8_t> PremultiplyAlpha(std::vector<std::uint8_t> pixels) {
    static_assert(std::endian::native == std::endian::little);
    const auto premultiply = [](std::uint8_t* pixel) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) return;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    };
    // Most pixels of art are wholly opaque, which changes nothing, or wholly clear, which leaves only zeros: they are
    // passed over two at a time.
    constexpr std::uint64_t Alphas = 0xFF000000FF000000;
    std::uint8_t* pixel = pixels.data();
    const std::uint8_t* end = pixel + pixels.size();
    for (; end - pixel >= 8; pixel += 8) {
        std::uint64_t pair = 0;
        std::memcpy(&pair, pixel, 8);
        // In little-endian order the fourth byte of each pixel is the top byte of its half, where
        // the mask looks.
        const std::uint64_t alphas = pair & Alphas;
        if (alphas == Alphas) continue;
        if (alphas == 0) {
            std::memset(pixel, 0, 8);
            continue;
        }
        premultiply(pixel);
        premultiply(pixel + 4);
    }
    // At most one pixel is left. The size must be a multiple of four, or the loop would step over
    // `end`.
    for (; pixel != end; pixel += 4) premultiply(pixel);
    return pixels;
}

Texture::Texture(int width, int height, PixelFormat format) : _format(format) {
    Reset(width, height);
}

Texture::Texture(int width, int height, Bytes pixels, PixelFormat format) : Texture(width, height, format) {
    SetPixels(std::move(pixels));
}

Texture::Texture(int width, int height, std::function<Bytes()> decode) : Texture(width, height) {
    // Takes a copy, so that `decode` can still be moved below. It also renews the version, which
    // is why `_firstVersion` is read last.
    SetPixelsLater(decode);
    _firstDecode = std::move(decode);
    _firstVersion = _version;
}

const Texture::Bytes& Texture::Pixels() const {
    if (_decode) {
        // A decode that fails, as one that runs out of memory, leaves the texture as it was: it is decoded again when
        // it is next needed, and made beside the frame again when it is next drawn.
        try {
            _pixels = _decode();
        } catch (...) {
            _onFirstDrawn = _startMaking;
            throw;
        }
        _decode = nullptr;
    }
    // Zeroes fill a texture that has only been given a size, which makes it transparent.
    _pixels.resize(ByteCount());
    return _pixels;
}

void Texture::ReleasePixels() const {
    // A texture made without a decode stops here too, as its `_firstVersion` stays 0.
    if (_version != _firstVersion) return;
    _pixels = Bytes();
    _decode = _firstDecode;
}

Texture::Bytes Texture::TakePixels() const {
    Pixels();
    if (_version != _firstVersion) return _pixels;
    // Set again before the bytes leave, so the next read decodes instead of finding zeros.
    _decode = _firstDecode;
    return std::exchange(_pixels, {});
}

void Texture::SetPixels(Bytes pixels) {
    // `ByteCount` includes the smaller levels once `CarriesLevels` is set, so set that first.
    if (pixels.size() != ByteCount()) throw std::invalid_argument("The pixels do not match the texture's size");
    _pixels = std::move(pixels);
    _decode = nullptr;
    _version = ++LatestVersion;
}

void Texture::SetPixelsLater(std::function<Bytes()> decode) {
    _decode = std::move(decode);
    _version = ++LatestVersion;
}

void Texture::SetBlock(int left, int top, int width, int height, std::span<const std::uint8_t> pixels) {
    const int rowBytes = width * BytesPerPixel();
    // Subtracting `left` and `top` from the sides avoids a sum that could overflow.
    const bool inside =
        left >= 0 && top >= 0 && width >= 0 && height >= 0 && width <= _width - left && height <= _height - top;
    if (!inside || std::ssize(pixels) < std::ptrdiff_t{rowBytes} * height)
        throw std::out_of_range("The block does not fit the texture");
    // The block covers only a part, so a pending decode must run first or it would later overwrite
    // the block.
    Pixels();
    for (int row = 0; row < height; ++row) {
        const int start = ((top + row) * _width + left) * BytesPerPixel();
        std::copy_n(pixels.begin() + row * rowBytes, rowBytes, _pixels.begin() + start);
    }
    _version = ++LatestVersion;
}

void Texture::Reset(int width, int height) {
    // Also keeps byte offsets within an `int`: 16384 * 16384 * 4 is 2^30.
    constexpr int LargestSide = 16384;
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide)
        throw std::invalid_argument("A texture cannot have this size");
    _width = width;
    _height = height;
    _pixels = Bytes();
    _decode = nullptr;
    _version = ++LatestVersion;
}

Color Texture::GetPixel(int x, int y) const {
    const std::uint8_t* pixel = &Pixels()[OffsetOf(x, y)];
    if (_format == PixelFormat::Distance) return Color::Bytes(255, 255, 255, pixel[0]);
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Texture::SetPixel(int x, int y, Color color) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, 4>>(color.Pack());
    // Flips `y`, as blocks count rows from the top: in a height of 10, `y` 0 is row 9. A one-byte
    // format stores just the last packed byte.
    SetBlock(x, _height - 1 - y, 1, 1, std::span(bytes).last(static_cast<std::size_t>(BytesPerPixel())));
}

std::size_t Texture::ByteCount() const {
    return CarriesLevels ? LevelsByteCount(_width, _height, BytesPerPixel())
                         : static_cast<std::size_t>(_width) * _height * BytesPerPixel();
}

std::size_t Texture::OffsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("The pixel is outside the texture");
    // In a 4 by 4 RGBA texture, (1, 0) lies at (3 * 4 + 1) * 4 = 52.
    return (static_cast<std::size_t>(_height - 1 - y) * _width + x) * BytesPerPixel();
}

}  // namespace Engine
