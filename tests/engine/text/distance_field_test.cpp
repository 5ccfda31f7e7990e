#include "engine/text/distance_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace Engine {
namespace {

constexpr float Spread = 20;

// The field by its definition: for each pixel, the nearest of all pixels of the other side, each standing off by the
// gap its coverage leaves.
std::vector<uint8_t> FieldBySearch(const std::vector<uint8_t>& coverage, int width, int height) {
    const int reach = static_cast<int>(std::ceil(Spread)) + 1;
    const auto nearest = [&](int x, int y, bool inverted) {
        double least = static_cast<double>(reach) * reach;
        for (int v = 0; v < height; ++v) {
            for (int u = 0; u < width; ++u) {
                const int covered = inverted ? 255 - coverage[v * width + u] : coverage[v * width + u];
                if (covered == 0) continue;
                const double gap = std::max(0.0, 0.5 - covered / 255.0);
                least = std::min(least, gap * gap + (u - x) * (u - x) + (v - y) * (v - y));
            }
        }
        return std::sqrt(least);
    };
    std::vector<uint8_t> field(coverage.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double distance = nearest(x, y, true) - nearest(x, y, false);
            field[y * width + x] =
                static_cast<uint8_t>(std::lround(255 * std::clamp(0.5 + 0.5 * distance / Spread, 0.0, 1.0)));
        }
    }
    return field;
}

struct Shape {
    const char* Name;
    int Width, Height;
    std::vector<uint8_t> Coverage;
};

std::vector<Shape> Shapes() {
    std::mt19937 random(7);
    const auto blank = [](const char* name, int width, int height, uint8_t value = 0) {
        return Shape{name, width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, value)};
    };
    std::vector<Shape> shapes = {blank("empty", 30, 20), blank("full", 20, 30, 255)};
    Shape dot = blank("one pixel", 50, 45);
    dot.Coverage[22 * 50 + 25] = 255;
    Shape bar = blank("a thin bar", 64, 48);
    for (int y = 10; y < 38; ++y) bar.Coverage[y * 64 + 31] = 180;
    Shape rings = blank("soft rings", 70, 60);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 70; ++x) {
            const double edge = std::abs(std::hypot(x - 35.0, y - 30.0) - 18) - 4;
            rings.Coverage[y * 70 + x] = static_cast<uint8_t>(std::lround(255 * std::clamp(0.5 - edge, 0.0, 1.0)));
        }
    }
    Shape noise = blank("noise", 41, 37);
    for (uint8_t& pixel : noise.Coverage) pixel = random() % 3 == 0 ? random() % 256 : 0;
    shapes.insert(shapes.end(), {dot, bar, rings, noise});
    return shapes;
}

// The field is made by a sweep whose cost does not grow with the spread; whole shapes (coverage 0 or 255) give sums
// without rounding, so it must match the search exactly, and anti-aliased ones to within a step of rounding.
TEST(DistanceFieldTest, MatchesTheNearestPixelOfTheOtherSide) {
    for (const Shape& shape : Shapes()) {
        const std::vector<uint8_t> field = MakeDistanceField(shape.Coverage, shape.Width, shape.Height, Spread);
        const std::vector<uint8_t> expected = FieldBySearch(shape.Coverage, shape.Width, shape.Height);
        const bool isWhole = std::ranges::all_of(shape.Coverage, [](uint8_t c) { return c == 0 || c == 255; });
        int worst = 0;
        for (size_t i = 0; i < field.size(); ++i) worst = std::max(worst, std::abs(field[i] - expected[i]));
        EXPECT_LE(worst, isWhole ? 0 : 1) << shape.Name;
    }
}

}  // namespace
}  // namespace Engine
