#include "events/premium_priced_event.h"

#include "support/engine_test.h"

using namespace Code;

namespace {

using PremiumPricedEventTest = EngineTest;

// A balance inside a bracket pays its coefficient; above the last, the last; below the first or in a gap, the first.
TEST_F(PremiumPricedEventTest, ABalanceFallsIntoTheBracketThatHoldsItOrTheNearestEnd) {
    PremiumPricedEventData prices;
    prices.Brackets = {{0, 99, 1}, {100, 499, 2}, {500, 999, 3}};
    PremiumPricedEventData gapped;
    gapped.Brackets = {{0, 50, 1}, {200, 500, 2}};
    const PremiumPricedEventData none;

    const struct {
        const PremiumPricedEventData& Data;
        int Coins;
        int Bracket;
    } cases[] = {
        {prices, 0, 0},    {prices, 99, 0}, {prices, 100, 1}, {prices, 250, 1}, {prices, 999, 2},
        {prices, 1500, 2}, {prices, -5, 0}, {gapped, 100, 0}, {gapped, 600, 1}, {none, 300, 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(each.Data.BracketOf(each.Coins), each.Bracket) << each.Coins << " coins";
    }
}

}  // namespace
