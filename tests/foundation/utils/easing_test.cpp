/*
 * Checks the easing curves at both ends and at chosen points between, and the Bezier helpers
 * against worked values.
 */
#include "foundation/utils/easing.h"

#include <gtest/gtest.h>

#include "foundation/utils/bezier.h"

namespace Code {
namespace {

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (int number = 0; number <= 30; ++number) {
        EXPECT_NEAR(Easing::GetEasingFunction(Easing::Type(number), 0), 0, 1e-3f) << number;
        EXPECT_NEAR(Easing::GetEasingFunction(Easing::Type(number), 1), 1, 1e-3f) << number;
    }
    // 31 is the first number past the curves tested above, and it gives 0 even at time 1.
    EXPECT_EQ(Easing::GetEasingFunction(Easing::Type(31), 1), 0);
}

TEST(Easing, KnownPoints) {
    using enum Easing::Type;
    // Back and elastic curves overshoot, so values below 0 or above 1 are expected. EaseInOutCubic
    // at 0.75 is 1 - 0.5^3 / 2 = 0.9375.
    const struct {
        Easing::Type Type;
        float At, Value;
    } cases[] = {{EaseInOutCubic, 0.75f, 0.9375f}, {EaseOutExpo, 0.1f, 0.5f},       {EaseOutCirc, 0.2f, 0.6f},
                 {EaseInBack, 0.5f, -0.0877f},     {EaseInOutBack, 0.75f, 1.0997f}, {EaseOutBounce, 0.5f, 0.7656f},
                 {EaseOutElastic, 0.2f, 1.25f},    {EaseInElastic, 0.8f, -0.25f}};
    for (const auto& [type, at, value] : cases) EXPECT_NEAR(Easing::GetEasingFunction(type, at), value, 1e-4f);
}

TEST(Bezier, BendsTowardItsControlPointsAndStopsAtItsEnds) {
    // At 0.5 the points weigh 1/8, 3/8, 3/8 and 1/8, so x is (24 + 8) / 8 = 4 and y is (24 + 24) /
    // 8 = 6.
    EXPECT_EQ(Bezier::CubicLerp<Vector2>({0, 0}, {0, 8}, {8, 8}, {8, 0}, 0.5f), Vector2(4, 6));
    // The second argument is the control point. Time 1.5 is held at 1 and -1 at 0, which gives the
    // end 3 and the start 1.
    EXPECT_EQ(Bezier::QuadraticLerp(1.0f, 9.0f, 3.0f, 1.5f), 3);
    EXPECT_EQ(Bezier::QuadraticLerp(1.0f, 9.0f, 3.0f, -1), 1);
}

}  // namespace
}  // namespace Code
