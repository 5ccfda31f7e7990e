#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Replaces each squared distance by the least that a step along one axis can give: the lower envelope of the
// parabolas that rise from each pixel, found in one sweep, so that the cost does not grow with the spread. The
// crossings are found in double precision and each value is added up in single precision, as a pixel by pixel search
// would, which keeps the result the same to the bit.
void Relax(std::vector<float>& squared, int lines, int lineStride, int length, int stride) {
    std::vector<float> line(length);
    std::vector<double> heights(length);
    std::vector<int> apexes(length);
    std::vector<double> starts(length + 1);
    constexpr double Unbounded = std::numeric_limits<double>::infinity();
    const auto crossing = [&](int left, int right) {
        return (heights[right] - heights[left]) / (2.0 * (right - left));
    };
    for (int index = 0; index < lines; ++index) {
        float* first = squared.data() + index * lineStride;
        bool isEven = true;
        for (int i = 0; i < length; ++i) {
            line[i] = first[i * stride];
            heights[i] = static_cast<double>(line[i]) + static_cast<double>(i) * i;
            isEven &= line[i] == line[0];
        }
        // A line of one value, as the margin around a shape is, stays as it is.
        if (isEven) continue;
        int last = 0;
        apexes[0] = 0;
        starts[0] = -Unbounded;
        starts[1] = Unbounded;
        for (int i = 1; i < length; ++i) {
            double start = crossing(apexes[last], i);
            while (last > 0 && start <= starts[last]) start = crossing(apexes[--last], i);
            apexes[++last] = i;
            starts[last] = start;
            starts[last + 1] = Unbounded;
        }
        int parabola = 0;
        for (int i = 0; i < length; ++i) {
            while (starts[parabola + 1] < i) ++parabola;
            const int step = i - apexes[parabola];
            first[i * stride] = line[apexes[parabola]] + static_cast<float>(step * step);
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
    Relax(squared, width, 1, height, width);
    Relax(squared, height, width, width, 1);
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
