#include "meta/rewards/rewards_view.h"

#include "support/ui_test.h"

namespace Code {
namespace {

using RewardsViewTest = UiTest;

TEST_F(RewardsViewTest, ALockedListStartsBelowItsNoticeAndAnOpenOneRightBelowTheTabs) {
    const auto view = Kit::View<RewardsView>(Root);
    view->Enable();
    const auto shownNotice = [&]() -> Handle<Node> {
        for (const Handle<Image>& image : view->Self().GetAllInChildren<Image>()) {
            if (image->Sprite == Sprite("emoji/locked") && image->Self().ActiveInHierarchy())
                return image->Self().Parent();
        }
        return nullptr;
    };
    const auto listTop = [&] { return view->AchievementsScrollView().WorldRect().Max().y; };

    view->Initialize(RewardsViewState::Achievements, 8, false, false);
    view->RebuildAchievements(0);
    Layout::Refresh(view->Self());
    const Handle<Node> notice = shownNotice();
    ASSERT_TRUE(notice);
    EXPECT_GE(notice->WorldRect().Min.y, listTop()) << "the notice covers the top of the medals";
    const float lockedTop = listTop();

    view->Initialize(RewardsViewState::Achievements, 0, true, false);
    view->RebuildAchievements(0);
    Layout::Refresh(view->Self());
    EXPECT_FALSE(shownNotice());
    EXPECT_NEAR(listTop(), notice->WorldRect().Max().y, 1) << "open, the medals take the notice's room";
    EXPECT_GT(listTop(), lockedTop);
}

// The view is initialized each time the tab opens: its buttons must still answer one tap once.
TEST_F(RewardsViewTest, ASubTabAnswersATapOnceHoweverOftenTheViewWasInitialized) {
    const auto view = Kit::View<RewardsView>(Root);
    view->Enable();
    for (int opening = 0; opening < 3; ++opening) view->Initialize(RewardsViewState::Achievements, 0, true, true);
    Layout::Refresh(view->Self());
    int cups = 0;
    view->OnDailyCupsClick.Connect(nullptr, [&cups] { ++cups; });

    Tap(view->Self().Find("Cups"));
    EXPECT_EQ(cups, 1);
}

}  // namespace
}  // namespace Code
