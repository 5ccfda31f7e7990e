/*
 * Checks the grid arithmetic for two stacked sections: each call appends its cells to one shared
 * list and returns the distance down at which the next section starts.
 */
#include "meta/my_works/my_work_view_mediator.h"

#include <gtest/gtest.h>

namespace {

using namespace Code;

TEST(MyWorkViewMediatorTest, SectionsShareTheGridRowsAndStackDownwards) {
    const VerticalViewLayout layout{.ElementsInRow = 3,
                                    .HorizontalSpacing = 20,
                                    .VerticalSpacing = 30,
                                    .TopPadding = 10,
                                    .BottomPadding = 5,
                                    .ReferenceElement = {300, 400}};
    List<PositionData> positions;
    const float afterInProgress = MyWorkViewMediator::FillPositionsAndGetNewY(layout, positions, 5, 100, 0);
    // Five cells at three a row take two rows with one gap between: 10 + 100 + 800 + 30 + 5 = 945.
    EXPECT_FLOAT_EQ(afterInProgress, 10 + 100 + 2 * 400 + 30 + 5);
    // The first section ended in row 1, so this one opens row 2 rather than filling the place left
    // there.
    const float afterCompleted =
        MyWorkViewMediator::FillPositionsAndGetNewY(layout, positions, 2, afterInProgress, positions.Last().Row + 1);
    EXPECT_FLOAT_EQ(afterCompleted, 10 + afterInProgress + 400 + 5);

    const std::vector<std::pair<int, int>> places = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    ASSERT_EQ(positions.Count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(positions[i].Row, places[i].first) << i;
        EXPECT_EQ(positions[i].Column, places[i].second) << i;
        EXPECT_FLOAT_EQ(positions[i].SizeY, 320);
    }
    EXPECT_FLOAT_EQ(positions[0].Pos.x, -320);
    EXPECT_FLOAT_EQ(positions[2].Pos.x, 320);
    EXPECT_FLOAT_EQ(positions[3].Pos.y, -(10 + 100 + 430));
    // The offset counts from the section's own start, not from row number 2: -(10 + 945) = -955.
    EXPECT_FLOAT_EQ(positions[5].Pos.y, -(10 + afterInProgress));
}

}  // namespace
