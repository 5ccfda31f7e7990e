#include "engine/render/screen.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "meta/badges/badges_view.h"
#include "meta/gallery/gallery_view.h"
#include "meta/my_works/my_work_view.h"
#include "meta/rewards/rewards_view.h"
#include "play/event_play_test.h"
#include "ui/bars/bottom_panel_view.h"

using namespace Code;

namespace {

/// The menu on a phone whose screen has insets at the top and under the home indicator.
class MenuLayoutTest : public EventPlayTest {
protected:
    void SetUp() override {
        KeepOnly({});
        Options.Now = StartTime;
        Do("prepare 40");
        // Quitting resets the screen, so the insets are set for the launch that follows.
        Quit();
        Engine::Screen::SetSafeInsets(90, 60);
        Relaunch();
        DismissPopups();
    }

    template <class T>
    static Handle<T> Find() {
        return Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<T>();
    }

    /// How far the list's lower edge stands above the bottom bar, in screen pixels.
    static float GapAboveTheBar(const Node& list) {
        const Handle<BottomPanelView> bar = Find<BottomPanelView>();
        const Rect screen = bar->Self().WorldRect();
        const float barTop = screen.Min.y + bar->GetBottomHeight() * screen.Height() / bar->Self().Height();
        return list.WorldRect().Min.y - barTop;
    }
};

TEST_F(MenuLayoutTest, EveryTabsListEndsOnTheBottomBar) {
    ASSERT_GT(Engine::Screen::SafeArea().Min.y, 0);
    EXPECT_NEAR(GapAboveTheBar(*Find<GalleryView>()->ScrollRectTransform), 0, 0.5f);

    Press("TabMainButton/MyWorks");
    Do("wait 1");
    EXPECT_NEAR(GapAboveTheBar(*Find<MyWorkView>()->ScrollView()), 0, 0.5f);

    Press("TabMainButton/Rewards");
    Do("wait 1");
    EXPECT_NEAR(GapAboveTheBar(Find<RewardsView>()->AchievementsScrollView()), 0, 0.5f);

    Press("TabMainButton/Stories");
    Do("wait 1");
    EXPECT_NEAR(GapAboveTheBar(Find<BadgesView>()->ScrollRect()->Self()), 0, 0.5f);
}

TEST_F(MenuLayoutTest, AnEmptyListOfMyWorksHoldsItsButtonWithinItsCard) {
    Press("TabMainButton/MyWorks");
    Press("MultipleChoiceButton/Daily");
    Do("wait 1");
    const Node& view = Find<MyWorkView>()->Self();
    Handle<Node> card = view.Find("GoTo");
    while (card->Name != "Card") card = card->Parent();
    const Rect button = view.Find("GoTo")->WorldRect(), around = card->WorldRect();
    EXPECT_GT(button.Min.y, around.Min.y + Theme::Lip);
    EXPECT_LT(button.Max().y, around.Max().y);
}

}  // namespace
