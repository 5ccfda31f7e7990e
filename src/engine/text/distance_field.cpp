#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Replaces each squared distance by the least that a step of up to `reach` pixels along one axis can give.
void Relax(std::vector<float>& squared, int lines, int lineStride, int length, int stride, int reach) {
    std::vector<float> line(length);
    for (int index = 0; index < lines; ++index) {
        float* first = squared.data() + index * lineStride;
        for (int i = 0; i < length; ++i) line[i] = first[i * stride];
        for (int i = 0; i < length; ++i) {
            float least = line[i];
            for (int step = 1; step <= reach && static_cast<float>(step * step) < least; ++step) {
                const auto cost = static_cast<float>(step * step);
                if (i >= step) least = std::min(least, line[i - step] + cost);
                if (i + step < length) least = std::min(least, line[i + step] + cost);
            }
            first[i * stride] = least;
        }
    }
}

// The squared distance of every pixel to the shape, or with `inverted` to its surroundings. A partly covered pixel
// starts at the distance its coverage suggests, which keeps the edge finer than the grid.
std::vector<float> SquaredDistances(std::span<const uint8_t> coverage, int width, int height, int reach,
                                    bool inverted) {
    std::vector<float> squared(coverage.size());
    for (size_t i = 0; i < coverage.size(); ++i) {
        const int covered = inverted ? 255 - coverage[i] : coverage[i];
        const float gap = covered == 0 ? static_cast<float>(reach) : std::max(0.f, 0.5f - covered / 255.f);
        squared[i] = gap * gap;
    }
    Relax(squared, width, 1, height, width, reach);
    Relax(squared, height, width, width, 1, reach);
    return squared;
}

}  // namespace

std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, int width, int height, float spread) {
    const int reach = static_cast<int>(std::ceil(spread)) + 1;
    const std::vector<float> outside = SquaredDistances(coverage, width, height, reach, false);
    const std::vector<float> inside = SquaredDistances(coverage, width, height, reach, true);
    std::vector<uint8_t> field(coverage.size());
    for (size_t i = 0; i < field.size(); ++i) {
        const float distance = std::sqrt(inside[i]) - std::sqrt(outside[i]);
        field[i] = static_cast<uint8_t>(std::lround(255.f * std::clamp(0.5f + 0.5f * distance / spread, 0.f, 1.f)));
    }
    return field;
}

}  // namespace Engine
