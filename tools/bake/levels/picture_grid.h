#pragma once

#include "levels/data/level_data.h"
#include "pictures/image.h"

namespace Bake {

/// A square picture cut into square cells. Row 0 is the bottom one.
class PictureGrid {
public:
    /// Cells over which the picture is more opaque than `alphaclip`, from 0 to 255, are filled.
    PictureGrid(const Image& picture, int side, int alphaclip);
    /// The finest grid that has at most that many filled cells.
    static PictureGrid WithAtMost(int cells, const Image& picture, int alphaclip);

    int FilledCount() const;
    void SetFilled(int x, int y, bool filled) { _filled.at(x + y * _side) = filled; }

    /// Gives a level the size and colours of the filled cells, and the margins that put the picture under them.
    void LayOut(Code::LevelData& level) const;

private:
    bool IsFilled(int x, int y) const { return x >= 0 && y >= 0 && x < _side && y < _side && _filled[x + y * _side]; }
    void DropLoneCells();
    std::vector<Pixel> PixelsUnder(int x, int y) const;

    const Image* _picture;
    int _side;
    std::vector<bool> _filled;
};

}  // namespace Bake
