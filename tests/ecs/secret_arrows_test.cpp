#include <gtest/gtest.h>

#include "ecs/features/mechanics/secret_arrow_systems.h"

namespace Code {
namespace {

struct RevealCase {
    const char* Name;
    List<Vector2Int> Cells;
    List<int> Order;
};

void PrintTo(const RevealCase& revealCase, std::ostream* out) {
    *out << revealCase.Name;
}

class RevealOrderTest : public testing::TestWithParam<RevealCase> {};

// Arrows uncovered together show clockwise round their middle, rounded to a cell, from one end of the arc they span.
TEST_P(RevealOrderTest, GoesClockwiseRoundTheMiddle) {
    EXPECT_EQ(ToggleSecretArrowsSystem::RevealOrder(GetParam().Cells), GetParam().Order);
}

INSTANTIATE_TEST_SUITE_P(Arrows, RevealOrderTest,
                         testing::Values(
                             // The middle (1.5, 1.5) rounds to (2, 2): the arrows lie left of it and below it.
                             RevealCase{"LeftThenBelowAcrossTheLeftOfTheMiddle", {{1, 2}, {2, 1}}, {1, 0}},
                             // Here it rounds to (2, 2) as well: the arrows lie above it and to its right.
                             RevealCase{"AboveThenRight", {{3, 2}, {2, 3}}, {1, 0}},
                             RevealCase{"TheOneOnTheMiddleFirst", {{1, 2}, {2, 2}, {2, 1}}, {1, 2, 0}},
                             RevealCase{"UnderHalfATurnApartAcrossTheLeft", {{1, 3}, {2, 1}}, {1, 0}}),
                         [](const testing::TestParamInfo<RevealCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Code
