#include "meta/badges/badges_view.h"
#include "meta/calendar/calendar_view.h"
#include "meta/my_works/my_work_view.h"
#include "meta/rewards/rewards_view.h"
#include "support/ui_test.h"
#include "ui/bars/top_panel_view.h"
#include "views/level/lose/energy_panel_view.h"

namespace Code {
namespace {

using PageTitlesTest = UiTest;

Handle<Label> TitleOf(const UiWindow& page) {
    for (const Handle<Label>& label : page.Self().GetAllInChildren<Label>()) {
        if (label->FontSize == Theme::Title.Size) return label;
    }
    return nullptr;
}

// While hearts refill, the top bar's pill shows their timer too; every page's title stands below the bar in one place.
TEST_F(PageTitlesTest, EveryTabsTitleStandsInOnePlaceBelowTheHeartsPill) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto bar = Kit::View<TopPanelView>(root);
        bar->EnergyPanelView->SetProgress(39, 40, true);
        bar->EnergyPanelView->SetTimer("12m 49s");
        const auto calendar = Kit::View<CalendarView>(root);
        const List<Handle<UiWindow>> pages{Kit::View<RewardsView>(root), Kit::View<BadgesView>(root),
                                           Kit::View<MyWorkView>(root), calendar};
        for (const Handle<UiWindow>& page : pages) page->Enable();
        Loop::Frame();
        Layout::Refresh(*root);

        const Rect hearts = bar->EnergyPanelView->Self().WorldRect();
        const Handle<Label> first = TitleOf(*pages[0]);
        ASSERT_TRUE(first);
        for (const Handle<UiWindow>& page : pages) {
            const Handle<Label> title = TitleOf(*page);
            ASSERT_TRUE(title) << page->Self().Name;
            EXPECT_LE(title->Self().WorldRect().Max().y, hearts.Min.y) << page->Self().Name;
            EXPECT_NEAR(title->Self().WorldRect().Min.y, first->Self().WorldRect().Min.y, 0.5f) << page->Self().Name;
        }
        // The calendar's months, pushed down with its title, still end above its Play button.
        EXPECT_GT(calendar->Root->WorldRect().Min.y, calendar->Self().Find("Play")->WorldRect().Max().y);
    });
}

}  // namespace
}  // namespace Code
