#include "engine/ui/image.h"

#include "support/ui_test.h"

namespace Code {
namespace {

using ImageTest = UiTest;

// The opaque cells of a picture are where it is drawn opaque: for a sprite cut from a larger texture, whose frame
// counts its rows from the texture's top, and kept in shape inside a wider node, the cells stand over the picture's
// opaque corner alone.
TEST_F(ImageTest, OpaqueCellsLieWhereThePictureIsDrawnOpaque) {
    // An atlas of 8 by 8 pixels, whose sprite is its top right quarter; of that, only the top left pixel is opaque.
    const auto atlas = std::make_shared<Texture>(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) atlas->SetPixel(x, y, Color(1, 1, 1, x == 4 && y == 7 ? 1 : 0));
    }
    atlas->SetPixel(0, 0, Color::White());
    const Sprite corner({.Texture = atlas, .Rect = {{4, 0}, {4, 4}}});
    const auto image = Kit::Icon(Root, corner).Size(80, 40);
    Loop::Frame();

    const ImageCells cells = OpaqueCells(*image, 4);
    EXPECT_FLOAT_EQ(cells.Side, 10);
    // Drawn as a square of 40 in the middle of the node, whose pivot is its middle: its top left cell.
    EXPECT_EQ(cells.Centers, List<Vector2>({{-15, 15}}));
}

}  // namespace
}  // namespace Code
