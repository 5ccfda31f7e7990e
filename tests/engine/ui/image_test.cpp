#include "engine/ui/image.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/draw_list.h"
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

// A bar's fill keeps within the bar's round ends however little it holds: shorter than its two ends it is a bar just
// as long as they, cut at its edge, so that within one end it is the bar's own end, each place drawn with the texture
// it has in the whole bar; longer, it is a shorter bar, its leading end whole. So it runs from either end.
TEST_F(ImageTest, ASlicedFillShorterThanItsEndsIsItsShapeCut) {
    // A pill of 700 by 56 from a sprite of 8 by 8 whose ends are 4 pixels long: drawn 28 long, its round ends.
    const Sprite pill({.Texture = std::make_shared<Texture>(8, 8), .Rect = {{0, 0}, {8, 8}}, .Border = {4, 4, 4, 4}});
    Image& fill = *Kit::Icon(Root, pill).Size(700, 56);
    fill.Type = ImageType::Sliced;
    fill.PixelsPerUnitMultiplier = 4 / 28.f;
    fill.FillMethod = FillMethod::Horizontal;
    const auto drawn = [&fill](float amount) {
        fill.FillAmount = amount;
        Loop::Frame();
        DrawList list;
        list.Reset(Screen::Width(), Screen::Height());
        list.SetView({});
        fill.Draw(list, 1);
        return std::vector<DrawList::Vertex>(list.Vertices().begin(), list.Vertices().end());
    };
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "from the right" : "from the left");
        fill.FillReversed = reversed;
        const std::vector<DrawList::Vertex> whole = drawn(1);
        ASSERT_FALSE(whole.empty());
        float left = whole[0].Position.x, right = left;
        for (const DrawList::Vertex& vertex : whole) {
            left = std::min(left, vertex.Position.x);
            right = std::max(right, vertex.Position.x);
        }
        // The texture's place across the whole bar, at each stop of its cells.
        std::map<float, float> uvAt;
        for (const DrawList::Vertex& vertex : whole) uvAt[vertex.Position.x] = vertex.Uv.x;
        const auto wholeUv = [&uvAt](float x) {
            const auto above = uvAt.lower_bound(x);
            if (above == uvAt.begin()) return above->second;
            const auto below = std::prev(above);
            if (above == uvAt.end()) return below->second;
            return std::lerp(below->second, above->second, (x - below->first) / (above->first - below->first));
        };
        const float width = right - left;
        for (const float amount : {0.01f, 0.03f, 0.07f}) {
            SCOPED_TRACE(amount);
            const std::vector<DrawList::Vertex> part = drawn(amount);
            ASSERT_FALSE(part.empty());
            float low = part[0].Position.x, high = low;
            for (const DrawList::Vertex& vertex : part) {
                low = std::min(low, vertex.Position.x);
                high = std::max(high, vertex.Position.x);
                if (amount * width <= 28)
                    EXPECT_NEAR(vertex.Uv.x, wholeUv(vertex.Position.x), 1e-4f) << "squashed rather than cut";
            }
            EXPECT_NEAR(high - low, amount * width, 0.01f);
            EXPECT_NEAR(reversed ? high : low, reversed ? right : left, 0.01f);
        }
        const std::vector<DrawList::Vertex> half = drawn(0.5f);
        float low = half[0].Position.x, high = low, lowUv = half[0].Uv.x, highUv = lowUv;
        for (const DrawList::Vertex& vertex : half) {
            if (vertex.Position.x < low) std::tie(low, lowUv) = std::pair(vertex.Position.x, vertex.Uv.x);
            if (vertex.Position.x > high) std::tie(high, highUv) = std::pair(vertex.Position.x, vertex.Uv.x);
        }
        EXPECT_NEAR(high - low, width / 2, 0.01f);
        EXPECT_FLOAT_EQ(lowUv, wholeUv(left)) << "the leading end is whole";
        EXPECT_FLOAT_EQ(highUv, wholeUv(right)) << "the leading end is whole";
    }
}

}  // namespace
}  // namespace Code
