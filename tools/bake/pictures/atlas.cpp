/*
 * Places sprites in atlases and works out how many mipmap levels they can bear. `PackAtlases`
 * fills rows with the tallest sprites first and returns slots; `DrawIntoAtlas` copies a sprite
 * into its slot and stretches its edge pixels over the space around it. Both rely on `WithMargins`
 * for the room a sprite takes, so they have to change together. The last two functions count the
 * levels at which alignment, or a plain centre, still holds.
 */
#include "pictures/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace Bake {
namespace {

constexpr int MaxSide = 2048;
// Sprites start on multiples of the margin, which keeps them apart down to a mipmap of a sixteenth.
constexpr int Margin = 16;

int WithMargins(int length) {
    // Rounds up to a multiple of the margin and adds one on each side: 100 becomes 112 + 32 = 144.
    return (length + Margin - 1) / Margin * Margin + 2 * Margin;
}

}  // namespace

std::vector<Atlas> PackAtlases(const std::vector<std::array<int, 2>>& sizes) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, so that a row's first sprite sets its height. The sort is stable, which keeps
    // the layout the same for the same input.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return sizes[index][1]; });

    std::vector<Atlas> atlases(1);
    int left = 0;
    int top = 0;
    for (const std::size_t index : order) {
        const int width = WithMargins(sizes[index][0]);
        const int height = WithMargins(sizes[index][1]);
        // Sprites of 500 by 500 take 544 each: three fit in a row, and the fourth would reach
        // 2176, so it starts a row at 544.
        if (left + width > MaxSide) {
            left = 0;
            top = atlases.back().Height;
        }
        // For sprites of up to 2016 a side this happens only at the start of a row, where `left`
        // is already 0, because later ones in a row are no taller than the first.
        if (top + height > MaxSide) {
            atlases.emplace_back();
            top = 0;
        }
        Atlas& atlas = atlases.back();
        // The index is the sprite's position in `sizes`, not in the sorted order.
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
    // Covers the whole room of the slot. For a width of 100, x runs from -16 to 127, and columns
    // 100 to 127 repeat column 99, so filtering at the edge meets the sprite's own colours.
    for (int y = -Margin; y < WithMargins(sprite.Height) - Margin; ++y) {
        for (int x = -Margin; x < WithMargins(sprite.Width) - Margin; ++x) {
            atlas.At(slot.X + x, slot.Y + y) =
                sprite.At(std::clamp(x, 0, sprite.Width - 1), std::clamp(y, 0, sprite.Height - 1));
        }
    }
}

int AlignedLevels(int width, int height) {
    // Trailing zero bits tell how often a number can be halved evenly. 16, 100 and 64 give 4, 2
    // and 6, so the answer is 2.
    return std::min({std::countr_zero(static_cast<unsigned>(Margin)), std::countr_zero(static_cast<unsigned>(width)),
                     std::countr_zero(static_cast<unsigned>(height))});
}

int PlainCentreLevels(const Image& sprite, const std::array<float, 4>& border, int mostLevels) {
    const auto [left, bottom, right, top] = border;
    // The border comes as left, bottom, right, top, but image rows run downwards, so the low edge
    // of y is the top border.
    const float low[] = {left, top},
                high[] = {static_cast<float>(sprite.Width) - right, static_cast<float>(sprite.Height) - bottom};
    const int sizes[] = {sprite.Width, sprite.Height};
    if (!(low[0] < high[0] && low[1] < high[1])) return 0;
    const Pixel colour = sprite.At(static_cast<int>(low[0]), static_cast<int>(low[1]));
    // On each level, filtering takes the texels on both sides of the centre's edges; one more on each side keeps
    // clear of rounding in where it samples.
    const auto isPlain = [&](int level) {
        const float side = static_cast<float>(1 << level);
        std::array<int, 2> from{}, to{};
        for (int axis = 0; axis < 2; ++axis) {
            // With a width of 64 and borders of 20, level 0 checks columns 18 to 45 and level 3
            // columns 8 to 63. Level 4 would start at -16, outside the sprite, and fails.
            from[axis] = (static_cast<int>(std::floor(low[axis] / side - 0.5f)) - 1) << level;
            to[axis] = (static_cast<int>(std::floor(high[axis] / side - 0.5f)) + 3) << level;
            if (from[axis] < 0 || to[axis] > sizes[axis]) return false;
        }
        for (int y = from[1]; y < to[1]; ++y) {
            for (int x = from[0]; x < to[0]; ++x) {
                if (sprite.At(x, y) != colour) return false;
            }
        }
        return true;
    };
    if (!isPlain(0)) return 0;
    // Stops at the first level that fails. A result of 0 can mean that only the full size is
    // plain, or that not even that is.
    int levels = 0;
    while (levels < mostLevels && isPlain(levels + 1)) ++levels;
    return levels;
}

}  // namespace Bake
