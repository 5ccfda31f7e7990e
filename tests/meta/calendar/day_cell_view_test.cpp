#include "meta/calendar/day_cell_view.h"

#include "support/ui_test.h"

namespace Code {
namespace {

using DayCellViewTest = UiTest;

// A day's marks are made when it first shows them, in whatever order its uses come; each still lies where it would
// have, so that what covers what stays the same: the tile under today's frame, under the picture, under the number,
// under the corner marks.
TEST_F(DayCellViewTest, MarksMadeLateLieInTheirOwnLayers) {
    DayCellView& day = Template<DayCellView>::Default().Instantiate(Root);
    const Node& inner = *day.Self().Find("Inner");
    const auto uses = [&day](bool playable, bool bought, bool completed) {
        day.Clear();
        day.LevelIsPlayable = playable;
        day.IsBought = bought;
        day.IsCompleted = completed;
        day.PlaysByAd = true;
        day.SetSelectedState(false);
    };
    uses(true, false, false);   // missed: played for an ad
    uses(false, false, false);  // ahead: locked
    uses(true, true, false);    // today
    uses(true, false, true);    // won
    const auto layer = [&inner](const char* name) {
        const Handle<Node> part = inner.Find(name);
        EXPECT_TRUE(part) << name;
        return part ? part->SiblingIndex() : -1;
    };
    const std::vector<int> layers = {layer("Ahead"), layer("Tile"), layer("Today"), layer("Icons"),
                                     layer("Done"),  layer("Lock"), layer("Ad")};
    EXPECT_TRUE(std::ranges::is_sorted(layers)) << testing::PrintToString(layers);
    EXPECT_TRUE(inner.Find("Done")->ActiveSelf());
    for (const char* hidden : {"Today", "Lock", "Ad"}) EXPECT_FALSE(inner.Find(hidden)->ActiveSelf()) << hidden;
}

}  // namespace
}  // namespace Code
