#include "pictures/edges.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// A 40 x 40 picture whose pixels `solid` makes opaque.
Bake::Image Drawn(const std::function<bool(int, int)>& solid) {
    Bake::Image image(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) image.At(x, y) = {0, 0, 0, static_cast<std::uint8_t>(solid(x, y) ? 255 : 0)};
    }
    return image;
}

// Art kept inside its frame, or filling it from end to end as a background or a rounded card does, is whole; a subject
// that reaches a side in part is cut off there, and a faint rim that reaches it is not art.
TEST(EdgeCut, FindsTheSidesThatASubjectReachesInPart) {
    const struct {
        const char* Name;
        std::function<bool(int, int)> Solid;
        const char* Sides;
    } cases[] = {
        {"inside", [](int x, int y) { return x > 4 && x < 35 && y > 4 && y < 35; }, ""},
        {"full bleed", [](int, int) { return true; }, ""},
        {"rounded card", [](int x, int y) { return (x > 2 && x < 37) || (y > 2 && y < 37); }, ""},
        {"crosses the right", [](int x, int y) { return x > 20 && y > 10 && y < 30; }, "right"},
        {"stands on the bottom", [](int x, int y) { return x > 10 && x < 30 && y > 20; }, "bottom"},
        {"a ground across the foot", [](int, int y) { return y > 30; }, "right, left"},
    };
    for (const auto& shown : cases) {
        EXPECT_EQ(Bake::FindEdgeCut(Drawn(shown.Solid)).Sides(), shown.Sides) << shown.Name;
    }
    Bake::Image faint = Drawn([](int x, int) { return x > 20; });
    for (int y = 0; y < 40; ++y) faint.At(39, y)[3] = 60;
    EXPECT_FALSE(Bake::FindEdgeCut(faint).Right) << "a soft rim";
}

// The bake names every picture that comes out cut, and where it is authored, and stops; with none it goes on.
TEST(EdgeCuts, ReportsEachCutPictureWithItsPlace) {
    Bake::EdgeCuts cuts;
    EXPECT_NO_THROW(cuts.Check());
    cuts.Add({"assets/art/stories/camp.svg", 1}, "stories/camp", "right");
    cuts.Add({"assets/levels/book.txt", 7}, "emoji/whale", "left, bottom");
    try {
        cuts.Check();
        FAIL() << "a cut picture stops the bake";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("assets/art/stories/camp.svg:1: stories/camp is cut off at its right"),
                  std::string::npos);
        EXPECT_NE(message.find("assets/levels/book.txt:7: emoji/whale is cut off at its left, bottom"),
                  std::string::npos);
    }
}

}  // namespace
