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

}  // namespace
}  // namespace Code
