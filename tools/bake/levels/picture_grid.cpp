/*
 * Reduces a picture to a grid of coloured cells. The constructor marks the cells that are opaque
 * enough and drops those without neighbours; `WithAtMost` builds ever coarser grids until the
 * count fits. `LayOut` then crops to the filled cells and writes colours and margins into a level.
 * The picture is held by pointer and read again for the colours, so it must outlive the grid.
 */
#include "levels/picture_grid.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Bake {
namespace {

constexpr int FinestGrid = 96;

/// The mean of the commonest kind of colour. The mean of all would turn outlines and edges to mud.
std::uint32_t MainColor(const std::vector<Pixel>& pixels) {
    struct Sum {
        std::array<std::uint64_t, 3> Channels{};
        std::uint64_t Weight = 0;
    };
    std::map<int, Sum> kinds;
    for (const Pixel& pixel : pixels) {
        // Each channel falls into one of four ranges, which makes 64 kinds: (255, 0, 70) is 3 + 0
        // + 16 = 19. Weighing by opacity keeps faint pixels from deciding the colour.
        Sum& sum = kinds[pixel[0] / 64 + 4 * (pixel[1] / 64) + 16 * (pixel[2] / 64)];
        for (const int channel : {0, 1, 2}) sum.Channels[channel] += pixel[channel] * pixel[3];
        sum.Weight += pixel[3];
    }
    const Sum& main = std::ranges::max_element(kinds, {}, [](const auto& kind) { return kind.second.Weight; })->second;
    std::uint32_t color = 0xFF000000;
    for (const int channel : {0, 1, 2})
        color |= main.Channels[channel] / std::max<std::uint64_t>(main.Weight, 1) << 8 * channel;
    return color;
}

double Opacity(const std::vector<Pixel>& pixels) {
    double sum = 0;
    for (const Pixel& pixel : pixels) sum += pixel[3];
    return sum / static_cast<double>(pixels.size());
}

}  // namespace

PictureGrid::PictureGrid(const Image& picture, int side, int alphaclip)
    : _picture(&picture), _side(side), _filled(static_cast<std::size_t>(side) * side) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) SetFilled(x, y, Opacity(PixelsUnder(x, y)) > alphaclip);
    }
    DropLoneCells();
}

PictureGrid PictureGrid::WithAtMost(int cells, const Image& picture, int alphaclip) {
    const double share = std::max(Opacity(picture.Pixels) / 255, 0.01);
    // Starts a little above the estimate: 100 cells at half opacity give 14 + 2 = 16. It ends at
    // side 1 at the latest, where the single cell has no neighbour and is dropped.
    for (int side = std::min(static_cast<int>(std::sqrt(cells / share)) + 2, FinestGrid);; --side) {
        PictureGrid grid(picture, side, alphaclip);
        if (grid.FilledCount() <= cells) return grid;
    }
}

int PictureGrid::FilledCount() const {
    return static_cast<int>(std::ranges::count(_filled, true));
}

void PictureGrid::LayOut(Code::LevelData& level) const {
    // These starting values need at least one filled cell to replace them; callers check
    // `FilledCount` first.
    Engine::Vector2Int min(_side, _side);
    Engine::Vector2Int max(0, 0);
    for (int index = 0; index < _side * _side; ++index) {
        if (!_filled[index]) continue;
        min = {std::min(min.x, index % _side), std::min(min.y, index / _side)};
        max = {std::max(max.x, index % _side), std::max(max.y, index / _side)};
    }

    level.Size = _side;
    level.Width = max.x - min.x + 1;
    level.Height = max.y - min.y + 1;
    // The order is above, below, left, right. With side 10 and cells filled over x 2 to 7 and y 1
    // to 8, the offsets are 1, 1, 2, 2.
    level.AlphaOffsets = {_side - 1 - max.y, min.y, min.x, _side - 1 - max.x};
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) level.SourceColors.Add(IsFilled(x, y) ? MainColor(PixelsUnder(x, y)) : 0);
    }
}

void PictureGrid::DropLoneCells() {
    for (int y = 0; y < _side; ++y) {
        for (int x = 0; x < _side; ++x) {
            int around = 0;
            // The count includes the cell itself and its diagonals, so a filled cell with 1 is
            // alone. Dropping it takes no neighbour from another filled cell, so the order of the
            // scan does not matter.
            for (int near = 0; near < 9; ++near) around += IsFilled(x + near % 3 - 1, y + near / 3 - 1);
            if (around == 1) SetFilled(x, y, false);
        }
    }
}

std::vector<Pixel> PictureGrid::PixelsUnder(int x, int y) const {
    // Rounds to the nearest pixel. Cells next to each other share an edge, so no pixel is skipped
    // or counted twice: 128 pixels in 10 cells have edges at 0, 13, 26.
    const auto edge = [this](int cell) { return (2 * cell * _picture->Width + _side) / (2 * _side); };
    std::vector<Pixel> pixels;
    // Image rows run downwards and grid rows upwards, hence the flip.
    for (int row = edge(_side - 1 - y); row < edge(_side - y); ++row) {
        for (int column = edge(x); column < edge(x + 1); ++column) pixels.push_back(_picture->At(column, row));
    }
    return pixels;
}

}  // namespace Bake
