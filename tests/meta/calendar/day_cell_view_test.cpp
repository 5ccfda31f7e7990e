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

// A locked calendar keeps its days flat, with nothing to press, yet still tells the days gone by from those to come
// and frames today, as an open one does.
TEST_F(DayCellViewTest, LockedMonthStillMarksTodayAndThePast) {
    DayCellView& day = Template<DayCellView>::Default().Instantiate(Root);
    const Node& inner = *day.Self().Find("Inner");
    struct Case {
        const char* Name;
        bool Locked, Playable, Bought;
        bool Framed;
        Color Number;
    };
    for (const Case& c : {Case{"locked past", true, true, false, false, Theme::Ink},
                          Case{"locked today", true, true, true, true, Theme::Ink},
                          Case{"locked ahead", true, false, false, false, Theme::Muted},
                          Case{"open today", false, true, true, true, Theme::Green.Lip},
                          Case{"open ahead", false, false, false, false, Theme::Muted}}) {
        day.Clear();
        day.IsLocked = c.Locked;
        day.LevelIsPlayable = c.Playable;
        day.IsBought = c.Bought;
        day.SetSelectedState(false);
        const Handle<Node> today = inner.Find("Today");
        EXPECT_EQ(today && today->ActiveSelf(), c.Framed) << c.Name;
        EXPECT_EQ(day.CurrentCachedColor, c.Number) << c.Name;
        EXPECT_EQ(inner.Find("Tile")->ActiveSelf(), !c.Locked && c.Playable) << c.Name;
    }
}

}  // namespace
}  // namespace Code
