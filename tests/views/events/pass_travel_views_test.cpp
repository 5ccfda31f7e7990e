#include "engine/tween/tween.h"
#include "support/ui_test.h"
#include "views/events/pass/pass_event_item_view.h"
#include "views/events/pass/pass_event_win_button_view.h"
#include "views/events/travel/beach_event_views.h"
#include "views/events/travel/event_energy_panel_view.h"

namespace Code {
namespace {

using PassTravelViewsTest = UiTest;

bool Shown(const Behaviour& view, std::string_view name) {
    const Handle<Node> node = view.Self().Find(name);
    return node && node->ActiveSelf();
}

TEST_F(PassTravelViewsTest, AStageRowShowsWhatIsLeftToTake) {
    const auto row = Kit::View<PassEventItemView>(Root);
    row->Setup(0, false, false, false, 1000);
    EXPECT_FALSE(Shown(*row, "Claim"));
    EXPECT_FALSE(Shown(*row, "Check"));

    row->Setup(3, true, false, true, 1000);
    EXPECT_TRUE(Shown(*row, "Claim"));
    EXPECT_FALSE(Shown(*row, "Line"));

    // Claimed, with the advert's extra still to take: the advert button stands where the check would.
    row->SetClaimed();
    row->SetAdRewardState(false);
    EXPECT_TRUE(row->HasAdButton());
    EXPECT_TRUE(row->AdButton->Self().ActiveSelf());
    EXPECT_FALSE(Shown(*row, "Check"));
    row->SetAdRewardState(true);
    EXPECT_FALSE(row->HasAdButton());
    EXPECT_FALSE(row->AdButton->Self().ActiveSelf());
    EXPECT_TRUE(Shown(*row, "Check"));
}

TEST_F(PassTravelViewsTest, TheWinButtonShowsItsSecondTerm) {
    const auto button = Kit::View<PassEventWinButtonView>(Root);
    button->Setup(Sprite("emoji/star"), "pass_event.pass", "pass_event.get");
    const Handle<Label> caption = button->Self().GetInChildren<Label>();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->Text(), "Get");
}

TEST_F(PassTravelViewsTest, TheEnergyPanelIgnoresUnitsItDoesNotHave) {
    const auto panel = Kit::View<EventEnergyPanelView>(Root);
    panel->SpawnHearts(0, 5);
    for (const int index : {-1, 5}) {
        bool resolved = false;
        panel->Take(index).Then(nullptr, [&resolved] { resolved = true; });
        EXPECT_TRUE(resolved) << index;
    }
    panel->Dispose();
    bool resolved = false;
    panel->AnimateShieldActivate().Then(nullptr, [&resolved] { resolved = true; });
    EXPECT_TRUE(resolved);
}

TEST_F(PassTravelViewsTest, BeachLevelsShowTheirStateAndItemsBlinkOut) {
    const auto level = Kit::View<BeachEventScrollLevelView>(Root);
    level->Setup(4, BeachEventMainViewLevelState::Current, false, true);
    EXPECT_FALSE(level->LineRect->ActiveSelf());
    EXPECT_EQ(level->CurrentCircleAlpha(), 1);
    level->SetState(BeachEventMainViewLevelState::Locked);
    EXPECT_TRUE(level->IsLockedShown());
    EXPECT_FALSE(level->IsPassedShown());
    EXPECT_EQ(level->CurrentCircleAlpha(), 0);

    const auto item = Kit::View<BeachEventItem>(Root);
    item->AnimateToggle(true, true);
    item->AnimateToggle(false, false);
    Loop::Run(1.5f);
    EXPECT_TRUE(item->Self().ActiveSelf());
    Loop::Run(1.5f);
    EXPECT_FALSE(item->Self().ActiveSelf());
    EXPECT_EQ(item->Alpha(), 0);
}

}  // namespace
}  // namespace Code
