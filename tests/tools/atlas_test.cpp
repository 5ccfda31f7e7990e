#include "pictures/atlas.h"

#include <gtest/gtest.h>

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

}  // namespace
