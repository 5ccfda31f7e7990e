#include "pictures/atlas.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A page is cached under its layout as well as its sprites: the same sprites packed otherwise, on a page of another
// size or in other places, name another page, so that a bake after a change to the packing never takes up a page laid
// out the old way.
TEST(AtlasLayout, NamesEveryPlaceAndSizeOfThePage) {
    const std::vector<std::array<int, 2>> sizes{{100, 50}, {60, 80}, {30, 30}};
    const Bake::Atlas packed = Bake::PackAtlases(sizes).at(0);
    EXPECT_EQ(Bake::AtlasLayout(packed), Bake::AtlasLayout(Bake::PackAtlases(sizes).at(0)));

    Bake::Atlas moved = packed;
    moved.Slots[1].X += 16;
    Bake::Atlas wider = packed;
    wider.Width += 16;
    Bake::Atlas swapped = packed;
    std::swap(swapped.Slots[0].Index, swapped.Slots[1].Index);
    for (const Bake::Atlas& other : {moved, wider, swapped}) {
        EXPECT_NE(Bake::AtlasLayout(other), Bake::AtlasLayout(packed));
    }
}

// The centre of a 64 pixel nine-slice with borders of 24 spans pixels 24 to 40. Filtering a level of detail takes the
// texels beside it too, and a spare one on each side: pixels 20 to 44 for the first level after the finest, 16 to 48
// for the second, 8 to 56 for the third; the fourth would reach past the sprite.
TEST(PlainCentreLevels, CountTheLevelsWhoseTexelsAroundTheCentreAreAllOneColour) {
    struct Case {
        const char* Name;
        std::optional<std::array<int, 2>> Spot;
        std::array<float, 4> Border;
        int MostLevels;
        int Levels;
    };
    const Case cases[] = {
        {"plain as far as the sprite reaches", {}, {24, 24, 24, 24}, 4, 3},
        {"no more than the page allows", {}, {24, 24, 24, 24}, 1, 1},
        {"a spot inside the centre", std::array{32, 32}, {24, 24, 24, 24}, 4, 0},
        {"a spot beside the centre", std::array{22, 30}, {24, 24, 24, 24}, 4, 0},
        {"a spot that the second level takes in", std::array{30, 17}, {24, 24, 24, 24}, 4, 1},
        {"a spot that only the third takes in", std::array{50, 30}, {24, 24, 24, 24}, 4, 2},
        {"borders that leave no centre", {}, {32, 24, 32, 24}, 4, 0},
    };
    for (const Case& test : cases) {
        Bake::Image sprite(64, 64);
        for (Bake::Pixel& pixel : sprite.Pixels) pixel = {255, 255, 255, 255};
        if (test.Spot) sprite.At((*test.Spot)[0], (*test.Spot)[1]) = {255, 255, 254, 255};
        EXPECT_EQ(Bake::PlainCentreLevels(sprite, test.Border, test.MostLevels), test.Levels) << test.Name;
    }
}

}  // namespace
