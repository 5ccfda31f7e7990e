#include <limits>

#include "engine/ui/scroll_rect.h"
#include "meta/badges/badges_button_view.h"
#include "meta/badges/badges_view.h"
#include "meta/calendar/calendar_view.h"
#include "meta/my_works/my_work_view.h"
#include "meta/rewards/rewards_view.h"
#include "support/ui_test.h"
#include "ui/bars/top_panel_view.h"
#include "ui/widgets/multiple_choice_button.h"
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

// Every page's sub-tabs look one way: segments of one height on a shared track, the open one a blue pill and the others
// only their words, as the rewards' do, rather than a row of separate raised chips on one page.
TEST_F(PageTitlesTest, EveryPagesSubTabsAreSegmentsOfOneLook) {
    const auto rewards = Kit::View<RewardsView>(Root);
    const auto badges = Kit::View<BadgesView>(Root);
    const auto works = Kit::View<MyWorkView>(Root);
    for (const Handle<UiWindow>& page : List<Handle<UiWindow>>{rewards, badges, works}) page->Enable();
    rewards->SetViewState(RewardsViewState::Achievements);
    badges->SetViewState(BadgesViewState::Collections);
    works->SetTabState(MyWorksTabState::Common);
    Loop::Frame();
    Layout::Refresh(*Root);
    for (const Handle<UiWindow>& page : List<Handle<UiWindow>>{rewards, badges, works}) {
        SCOPED_TRACE(page->Self().Name);
        int open = 0, segments = 0;
        for (const Handle<Kit::PushButton>& button : page->Self().GetAllInChildren<Kit::PushButton>()) {
            const Node& owner = *button->Self().Parent();
            if (!owner.Get<MultipleChoiceButton>() && !owner.Get<BadgesButtonView>()) continue;
            ++segments;
            EXPECT_NEAR(button->Self().Height(), Kit::SegmentHeight, 0.5f) << button->Self().Name;
            if (button->Face->Color == Theme::Blue.Face) {
                ++open;
                EXPECT_EQ(button->Caption->Color, Theme::White);
            } else {
                EXPECT_EQ(button->Face->Color.A, 0) << button->Self().Name << " stands as a chip of its own";
            }
        }
        EXPECT_GE(segments, 2);
        EXPECT_EQ(open, 1);
    }
}

// My works' sub-tabs stand in one row in every language, at both windows, their words no smaller than the look's
// smallest text: they share the row, and where they cannot all fit it scrolls sideways, with the open tab in view.
TEST_F(PageTitlesTest, MyWorksTabsStandInOneReadableRowInEveryLanguage) {
    const std::string language = Localization::CurrentLanguage();
    OnEveryWindow([](Handle<Node> root, Vector2) {
        for (const std::string& shown : Localization::Languages()) {
            SCOPED_TRACE(shown);
            Localization::SetLanguage(shown);
            const auto works = Kit::View<MyWorkView>(root);
            works->Enable();
            Loop::Frame();
            Layout::Refresh(*root);
            works->SetTabState(MyWorksTabState::Stories);
            Loop::Frame();
            Layout::Refresh(*root);
            const float unit = root->WorldRect().Height() / root->Height();
            const Rect row = works->TopButtons[0]->Self().Parent()->Parent()->WorldRect();
            float right = std::numeric_limits<float>::lowest();
            bool runsOn = false;
            for (const Handle<MultipleChoiceButton>& tab : works->TopButtons) {
                const Rect place = tab->Self().WorldRect();
                EXPECT_NEAR(place.Center().y, row.Center().y, 1) << tab->Text->Text();
                EXPECT_GE(place.Min.x, right - 0.5f) << tab->Text->Text() << " overlaps the tab before it";
                right = place.Max().x;
                EXPECT_TRUE(tab->Text->FitsItsRect()) << tab->Text->Text();
                EXPECT_GE(tab->Text->FittedFontSize() * tab->Text->Self().WorldRect().Height() /
                              tab->Text->Self().Height() / unit,
                          Theme::LeastTextSize - 0.5f)
                    << tab->Text->Text();
                runsOn = runsOn || place.Min.x < row.Min.x - 0.5f || place.Max().x > row.Max().x + 0.5f;
            }
            const Rect open = works->TopButtons.Last()->Self().WorldRect();
            EXPECT_TRUE(row.Min.x <= open.Min.x + 0.5f && open.Max().x <= row.Max().x + 0.5f)
                << "the open tab is hidden";
            if (runsOn) {
                const Handle<ScrollRect> scroll = works->TopButtons[0]->Self().GetInParents<ScrollRect>();
                ASSERT_TRUE(scroll && scroll->Horizontal) << "tabs run past the row, and it does not scroll";
            }
            works->Self().Destroy();
        }
    });
    Localization::SetLanguage(language);
}

}  // namespace
}  // namespace Code
