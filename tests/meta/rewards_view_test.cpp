#include "meta/rewards/rewards_view.h"

#include "engine/ui/canvas_walk.h"
#include "engine/ui/inspector.h"
#include "foundation/pools/object_pool.h"
#include "meta/rewards/achievement_item_view.h"
#include "support/ui_test.h"
#include "ui/widgets/calendar_gift_info_view.h"

namespace Code {
namespace {

using RewardsViewTest = UiTest;

// Locked, the medals stand faded below their notice, though a gift bubble opened on one reads in full colour; open,
// they stand in full colour right below the tabs.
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
    const Handle<AchievementItemView> card = view->SpawnAchievement();
    const auto haze = [&] { return CanvasWalk::AlphaAbove(*card->Self().Find("Medal")); };
    EXPECT_LT(haze(), 0.6f) << "locked medal cards look as ready to win as open ones";
    const Handle<CalendarGiftInfoView> bubble = card->SpawnGiftInfo();
    EXPECT_EQ(CanvasWalk::AlphaAbove(bubble->Self()), 1) << "the gift bubble of a locked card is faded with it";
    ObjectPool::Recycle(bubble);

    view->Initialize(RewardsViewState::Achievements, 0, true, false);
    view->RebuildAchievements(0);
    Layout::Refresh(view->Self());
    EXPECT_FALSE(shownNotice());
    EXPECT_NEAR(listTop(), notice->WorldRect().Max().y, 1) << "open, the medals take the notice's room";
    EXPECT_GT(listTop(), lockedTop);
    EXPECT_EQ(haze(), 1) << "open medals still faded";
}

/// The shown label of that term, or none.
Handle<Label> Shown(const RewardsView& view, std::string_view term) {
    for (const Handle<Label>& label : view.Self().GetAllInChildren<Label>()) {
        if (label->Term() == term && label->Self().ActiveInHierarchy()) return label;
    }
    return nullptr;
}

// A sub-tab with little or nothing in it still tells the player something: with no badge yet, a card with the shapes of
// badges to come says so, how one is won and leads to the events, and the cups end with how a cup is won and a way to
// the calendar.
TEST_F(RewardsViewTest, ABadgesTabWithNothingWonAndTheFewCupsSayHowToWinMore) {
    const auto view = Kit::View<RewardsView>(Root);
    view->Enable();
    view->Initialize(RewardsViewState::EventBadges, 0, true, false);
    view->RebuildEventBadges(0);
    Layout::Refresh(view->Self());
    const Handle<Label> heading = Shown(*view, "rewards_tab.badges_empty");
    const Handle<Label> how = Shown(*view, "rewards_tab.badges_locked");
    ASSERT_TRUE(heading && how);
    EXPECT_EQ(heading->Self().Parent(), how->Self().Parent()) << "on one card";
    EXPECT_GT(heading->Self().WorldRect().Min.y, how->Self().WorldRect().Max().y) << "the heading first";
    const Handle<Node> card = how->Self().Parent();
    const Handle<Node> coming = card->Find("Coming");
    ASSERT_TRUE(coming && coming->ActiveInHierarchy()) << "the shapes of the badges to come";
    EXPECT_EQ(coming->ChildCount(), 3);
    EXPECT_GT(coming->WorldRect().Min.y, heading->Self().WorldRect().Max().y) << "over the heading";
    int ways = 0;
    view->OnBadgesGoClick.Connect(nullptr, [&ways] { ++ways; });
    view->OnCupsGoClick.Connect(nullptr, [&ways] { ways += 10; });
    Tap(card->Find("GoToEvents"));
    EXPECT_EQ(ways, 1) << "a way on to the events";

    view->Initialize(RewardsViewState::DailyCups, 0, true, true);
    const Handle<DailyCupYearItemView> year = view->SpawnYear();
    year->SetYear(2026);
    for (int month = 0; month < 2; ++month) year->SpawnCup();
    year->Rebuild();
    view->RebuildDailyCups(0);
    Layout::Refresh(view->Self());
    const Handle<Label> hint = Shown(*view, "rewards_tab.cups_hint");
    ASSERT_TRUE(hint);
    EXPECT_LT(hint->Self().WorldRect().Max().y, year->Self().WorldRect().Min.y) << "after the cups";
    const Handle<Label> cupsHeading = Shown(*view, "rewards_tab.cups_heading");
    ASSERT_TRUE(cupsHeading);
    EXPECT_EQ(cupsHeading->Self().Parent(), hint->Self().Parent());
    EXPECT_GT(cupsHeading->Self().WorldRect().Min.y, hint->Self().WorldRect().Max().y) << "the heading first";
    Tap(hint->Self().Parent()->Find("GoToCalendar"));
    EXPECT_EQ(ways, 11) << "a way on to the calendar";
}

// A league's badges stand three to a row on a phone, and their champions' names run longer than a month's: every card's
// words keep the smallest text in every language, a long name taking a second line instead of shrinking. Under them,
// as under the cups, a card tells how a league's badge is won and leads on to the events.
TEST_F(RewardsViewTest, TheLeagueBadgesKeepTheSmallestTextAndEndWithHowOneIsWon) {
    const auto view = Kit::View<RewardsView>(Root);
    view->Enable();
    view->Initialize(RewardsViewState::EventBadges, 0, true, false);
    const Handle<EventBadgeYearItemView> leagues = view->SpawnEventBadgeYear();
    leagues->SetTitle("leagues.title");
    for (const char* tier : {"bronze", "silver", "gold", "ruby", "emerald", "diamond"}) {
        leagues->SpawnBadge()->Setup("leagues.badge_title", std::string("leagues.badge_") + tier, {}, false);
    }
    leagues->Rebuild();
    view->ShowLeaguesHint(true);
    view->RebuildEventBadges(0);
    Layout::Refresh(view->Self());
    for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
        if (label.Name.starts_with("EventBadgeItemView"))
            ADD_FAILURE() << label.Language << " \"" << label.Text << "\" at " << label.FontSize;
    }

    const Handle<Label> hint = Shown(*view, "rewards_tab.leagues_hint");
    ASSERT_TRUE(hint);
    EXPECT_LT(hint->Self().WorldRect().Max().y, leagues->Self().WorldRect().Min.y) << "after the badges";
    EXPECT_TRUE(Shown(*view, "rewards_tab.leagues_heading"));
    int ways = 0;
    view->OnBadgesGoClick.Connect(nullptr, [&ways] { ++ways; });
    Tap(hint->Self().Parent()->Find("GoToLeagues"));
    EXPECT_EQ(ways, 1) << "a way on to the events";

    view->ShowLeaguesHint(false);
    EXPECT_FALSE(Shown(*view, "rewards_tab.leagues_hint")) << "with no league listed";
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
