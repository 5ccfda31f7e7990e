#include "views/events/currency_level_end_widget.h"

#include <gtest/gtest.h>

#include "support/ui_test.h"

namespace Code {
namespace {

using CurrencyLevelEndWidgetTest = UiTest;

std::string ShownText(const CurrencyLevelEndWidget& widget) {
    return widget.Self().GetInChildren<Label>()->Text();
}

// The badge flies in for 0.6 s reading "+0", counts its amount up at ten a second, and a bonus counts on from there in
// the closer form; an amount of nothing is not counted, and the badge only punches.
TEST_F(CurrencyLevelEndWidgetTest, TheBadgeCountsItsAmountAndThenItsBonus) {
    auto& widget = Template<CurrencyLevelEndWidget>::Default().Instantiate(Root);
    widget.SetData(30, {});
    const Promise<> counted = widget.Animate();
    EXPECT_EQ(ShownText(widget), "+0");
    Loop::Run(0.6f + 1.5f);
    EXPECT_EQ(ShownText(widget), "+ 15");
    Loop::Run(1.55f);
    EXPECT_EQ(ShownText(widget), "+ 30");
    Loop::Run(0.6f);
    EXPECT_FALSE(counted.IsPending());

    const Promise<> bonus = widget.AnimateAdditional(20);
    Loop::Run(2.05f);
    EXPECT_EQ(ShownText(widget), "+50");
    Loop::Run(0.6f + 0.5f);
    EXPECT_FALSE(bonus.IsPending());

    widget.SetData(0, {});
    const Promise<> none = widget.Animate();
    Loop::Run(0.6f + 0.65f);
    EXPECT_EQ(ShownText(widget), "+0");
    EXPECT_FALSE(none.IsPending());

    // A bonus of nothing reads the amount in the bonus's own form.
    widget.SetData(30, {});
    widget.AnimateAdditional(0);
    EXPECT_EQ(ShownText(widget), "+30");
    widget.Self().Destroy();
}

}  // namespace
}  // namespace Code
