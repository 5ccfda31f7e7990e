#include "pictures/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace Bake {
namespace {

constexpr int MaxSide = 2048;
// Sprites start on multiples of the margin, which keeps them apart down to a mipmap of a sixteenth.
constexpr int Margin = 16;

int WithMargins(int length) {
    return (length + Margin - 1) / Margin * Margin + 2 * Margin;
}

}  // namespace

std::vector<Atlas> PackAtlases(const std::vector<std::array<int, 2>>& sizes) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return sizes[index][1]; });

    std::vector<Atlas> atlases(1);
    int left = 0;
    int top = 0;
    for (const std::size_t index : order) {
        const int width = WithMargins(sizes[index][0]);
        const int height = WithMargins(sizes[index][1]);
        if (left + width > MaxSide) {
            left = 0;
            top = atlases.back().Height;
        }
        if (top + height > MaxSide) {
            atlases.emplace_back();
            top = 0;
        }
        Atlas& atlas = atlases.back();
        atlas.Slots.push_back({index, left + Margin, top + Margin});
        left += width;
        atlas.Width = std::max(atlas.Width, left);
        atlas.Height = std::max(atlas.Height, top + height);
    }
    return atlases;
}

std::string AtlasLayout(const Atlas& atlas) {
    std::string layout = fmt::format("{}x{} margin {}", atlas.Width, atlas.Height, Margin);
    for (const AtlasSlot& slot : atlas.Slots) layout += fmt::format(" {}@{},{}", slot.Index, slot.X, slot.Y);
    return layout;
}

void DrawIntoAtlas(Image& atlas, const AtlasSlot& slot, const Image& sprite) {
    for (int y = -Margin; y < WithMargins(sprite.Height) - Margin; ++y) {
        for (int x = -Margin; x < WithMargins(sprite.Width) - Margin; ++x) {
            atlas.At(slot.X + x, slot.Y + y) =
                sprite.At(std::clamp(x, 0, sprite.Width - 1), std::clamp(y, 0, sprite.Height - 1));
        }
    }
}

}  // namespace Bake
