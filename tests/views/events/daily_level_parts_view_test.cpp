/*
 * Checks the border type chosen for a piece against a table of grid positions and sizes.
 */
#include "views/events/quests/daily_level_parts_view.h"

#include <gtest/gtest.h>

namespace Code {
namespace {

TEST(DailyLevelPartsViewTest, EachPieceShowsTheEdgesThatFaceItsNeighbours) {
    using enum ViewBorderType;
    // X and Y count from zero at the bottom left and MaxX and MaxY are sizes, so y = 1 is the top
    // row of 3x2 but the middle of 3x3. In a one-wide column the left side wins over the right,
    // yet a lone 1x1 piece is Center.
    const struct {
        int X, Y, MaxX, MaxY;
        ViewBorderType Expected;
    } cases[] = {
        {0, 0, 1, 1, Center},         {0, 0, 3, 2, BottomLeftCorner},
        {1, 0, 3, 2, BottomEdge},     {2, 0, 3, 2, BottomRightCorner},
        {0, 1, 3, 2, TopLeftCorner},  {1, 1, 3, 2, TopEdge},
        {2, 1, 3, 2, TopRightCorner}, {1, 1, 3, 3, Center},
        {0, 1, 1, 3, LeftEdge},       {0, 2, 1, 3, TopLeftCorner},
        {2, 1, 3, 3, RightEdge},
    };
    for (const auto& [x, y, maxX, maxY, expected] : cases) {
        EXPECT_EQ(DailyLevelPartsView::GetBorderType(x, y, maxX, maxY), expected)
            << x << "," << y << " of " << maxX << "x" << maxY;
    }
}

}  // namespace
}  // namespace Code
