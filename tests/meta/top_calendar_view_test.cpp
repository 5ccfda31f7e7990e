/*
 * Checks the cup's fill for days out of 30: empty at 0, whole at 30, and evenly spaced between, so
 * day 15, halfway from 1 to 29, gives 0.5.
 */
#include "meta/calendar/top_calendar_view.h"

#include <gtest/gtest.h>

namespace {

TEST(TopCalendarViewTest, TheCupFillsFromATenthToNineTenthsBeforeTheLastDay) {
    const struct {
        int Days;
        float Fill;
    } cases[] = {{0, 0}, {1, 0.1f}, {15, 0.5f}, {29, 0.9f}, {30, 1}};
    for (const auto& [days, fill] : cases) EXPECT_FLOAT_EQ(Code::TopCalendarView::CupFill(days, 30), fill) << days;
}

}  // namespace
