#include "pictures/edges.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Bake {
namespace {

/// A pixel this opaque is art; the soft rim of an edge drawn inside the frame stays below it.
constexpr int SolidAlpha = 128;
/// A side covered this far is filled on purpose: a rounded corner or a ragged skyline leaves a little of it clear.
constexpr float FilledShare = 0.85f;

/// Whether the art crosses that line of pixels only in part.
bool CutAlong(const Image& image, bool row, int at) {
    const int length = row ? image.Width : image.Height;
    int solid = 0;
    for (int i = 0; i < length; ++i) {
        const Pixel& pixel = row ? image.At(i, at) : image.At(at, i);
        solid += pixel[3] >= SolidAlpha;
    }
    return solid > 0 && static_cast<float>(solid) < FilledShare * static_cast<float>(length);
}

}  // namespace

std::string EdgeCut::Sides() const {
    std::string sides;
    for (const auto& [cut, name] : {std::pair{Top, "top"}, {Right, "right"}, {Bottom, "bottom"}, {Left, "left"}}) {
        if (!cut) continue;
        if (!sides.empty()) sides += ", ";
        sides += name;
    }
    return sides;
}

EdgeCut FindEdgeCut(const Image& image) {
    if (image.Width < 2 || image.Height < 2) return {};
    return {.Top = CutAlong(image, true, 0),
            .Right = CutAlong(image, false, image.Width - 1),
            .Bottom = CutAlong(image, true, image.Height - 1),
            .Left = CutAlong(image, false, 0)};
}

void EdgeCuts::Add(const Place& place, const std::string& key, const std::string& sides) {
    const std::scoped_lock hold(_lock);
    _found.push_back(fmt::format("{}:{}: {} is cut off at its {}", place.File, place.Line, key, sides));
}

void EdgeCuts::Check() const {
    std::vector<std::string> found = _found;
    if (found.empty()) return;
    std::ranges::sort(found);
    std::string message = "these pictures' art runs out of their frame; move it inside, or choose another picture:";
    for (const std::string& line : found) message += "\n  " + line;
    throw std::runtime_error(message);
}

}  // namespace Bake
