/*
 * Stores glyph distance fields as a text header of four lines followed by packed binary records,
 * and reads them back. Writing builds the records first, since the header carries their checksum.
 * Reading checks the header line by line, then walks the records and notes where the pixels of
 * each lie. The copying reader is built on that same walk, so both ways of reading accept and
 * refuse the same files.
 */
#include "engine/text/baked_glyphs.h"

#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

#include "engine/assets/checksum.h"

namespace Engine::BakedGlyphs {
namespace {

constexpr std::string_view Magic = "glyph fields 3";

/// The size and the spread that the fields were drawn at: fields of another are no use to the font as it draws now.
std::string DrawnAt() {
    return fmt::format("{} pixels to the em, spread {}", Font::PixelsPerEm, Font::SpreadPixels);
}

// Appends the value's bytes in the machine's own order; the reader takes them back the same way.
template <class T>
void Put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    template <class T>
    T Take() {
        T value;
        // memcpy is used because a value may start at any offset in the file, where a direct typed
        // read could be misaligned.
        std::memcpy(&value, Bytes(sizeof(T)).data(), sizeof(T));
        return value;
    }

    std::string_view Bytes(size_t count) {
        if (count > _bytes.size()) throw std::runtime_error("it ends too soon");
        // The exchange moves the view past the taken bytes and yields the old view, which is then
        // cut to `count`.
        return std::exchange(_bytes, _bytes.substr(count)).substr(0, count);
    }

    bool IsAtEnd() const { return _bytes.empty(); }

private:
    std::string_view _bytes;
};

}  // namespace

std::string Write(std::string_view fontFile, const Fields& fields) {
    std::string body;
    for (const auto& [glyph, field] : fields) {
        Put<uint32_t>(body, glyph);
        // Each measure is narrowed to 16 bits, so it must lie within -32768 to 32767. A field of
        // 20 by 30 pixels takes 4 + 8 + 600 = 612 bytes.
        for (const int value : {field.Width, field.Height, field.Left, field.Top}) Put<int16_t>(body, value);
        body.append(field.Pixels.begin(), field.Pixels.end());
    }
    return fmt::format("{}\n{}\n{}\n{}\n", Magic, fontFile, DrawnAt(), QuickChecksum(body)) + body;
}

Places Locate(std::string_view bytes, std::string_view fontFile) {
    // Returns the next header line without its newline and moves `bytes` past it, so after four
    // calls only the records remain.
    const auto line = [&bytes] {
        const size_t end = bytes.find('\n');
        if (end == std::string_view::npos) throw std::runtime_error("the baked glyphs are damaged");
        return std::exchange(bytes, bytes.substr(end + 1)).substr(0, end);
    };
    if (line() != Magic) throw std::runtime_error("the baked glyphs are damaged");
    if (const std::string_view madeFrom = line(); madeFrom != fontFile)
        throw std::runtime_error(fmt::format("the baked glyphs were drawn from {}, not from {}", madeFrom, fontFile));
    if (const std::string_view drawnAt = line(); drawnAt != DrawnAt())
        throw std::runtime_error(fmt::format("the baked glyphs were drawn at {}, not at {}", drawnAt, DrawnAt()));
    // The checksum is read before what follows it is summed: the two sides of a comparison may be taken in either
    // order, and summed first, it would take in its own line.
    if (const std::string_view checksum = line(); checksum != QuickChecksum(bytes))
        throw std::runtime_error("the baked glyphs are damaged");

    Places places;
    Reader reader(bytes);
    try {
        while (!reader.IsAtEnd()) {
            const auto glyph = reader.Take<uint32_t>();
            BakedGlyphField& field = places[glyph];
            for (int* value : {&field.Width, &field.Height, &field.Left, &field.Top}) *value = reader.Take<int16_t>();
            // Checked before the multiplication below, where a negative size would turn into a
            // huge count.
            if (field.Width <= 0 || field.Height <= 0) throw std::runtime_error("a glyph has no size");
            field.Pixels = reader.Bytes(static_cast<size_t>(field.Width) * field.Height);
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("the baked glyphs are damaged: ") + error.what());
    }
    return places;
}

Fields Read(std::string_view bytes, std::string_view fontFile) {
    Fields fields;
    for (const auto& [glyph, place] : Locate(bytes, fontFile)) {
        fields[glyph] = {{place.Pixels.begin(), place.Pixels.end()}, place.Width, place.Height, place.Left, place.Top};
    }
    return fields;
}

}  // namespace Engine::BakedGlyphs
