/*
 * Turns a picture into the bytes of a PNG: its pixels are laid out row by row without their alpha,
 * compressed into one block, and wrapped in checksummed chunks between a header and an end mark.
 */
#include "drive/png.h"

#include <zlib.h>

#include <stdexcept>

namespace Drive {

namespace {

std::string BigEndian(std::size_t value) {
    // 800 becomes the bytes 0, 0, 3, 32.
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, while the checksum covers the type as well.
    return BigEndian(data.size()) + body +
           BigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

/// Red, green and blue, with a zero before each row to say that it is not filtered.
std::vector<Bytef> Scanlines(const Engine::Texture& picture) {
    std::vector<Bytef> lines;
    auto pixel = picture.Pixels().begin();
    for (int row = 0; row < picture.Height(); ++row) {
        lines.push_back(0);
        for (int column = 0; column < picture.Width(); ++column, pixel += 4)
            lines.insert(lines.end(), pixel, pixel + 3);
    }
    return lines;
}

std::string Compressed(const std::vector<Bytef>& bytes) {
    // An upper bound at first; compress2 overwrites it with the length really used, to which the
    // string is then cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytes.data(), bytes.size(), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress the picture");
    packed.resize(size);
    return packed;
}

}  // namespace

std::string EncodePng(const Engine::Texture& picture) {
    // Eight bits a channel, colour type 2 for RGB, and no interlacing.
    const std::string eightBitColour{8, 2, 0, 0, 0};
    const std::string size =
        BigEndian(static_cast<std::size_t>(picture.Width())) + BigEndian(static_cast<std::size_t>(picture.Height()));
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", size + eightBitColour) + Chunk("IDAT", Compressed(Scanlines(picture))) +
           Chunk("IEND", "");
}

}  // namespace Drive
