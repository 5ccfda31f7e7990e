#include <algorithm>
#include <cmath>
#include <limits>

#include "content/configs/configs_provider.h"
#include "content/configs/daily_quest_config.h"
#include "content/configs/game_config.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/states/state_machine.h"
#include "meta/badges/badges_view.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/gallery/gallery_view.h"
#include "meta/my_works/my_work_view.h"
#include "meta/rewards/rewards_view.h"
#include "play/event_play_test.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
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

// A tab's sub-tabs hold very different amounts, an empty one a few nodes and a full gallery thousands, so whatever
// tells where the game is names the sub-tab on show, and names it afresh on every tap between them.
TEST_F(MenuLayoutTest, TheScreensNameCarriesTheSubTabOnShow) {
    const auto screen = [] { return StateMachineBase::Innermost()->ActiveScreenName(); };
    struct Case {
        const char* Tab;
        const char* SubTab;
        const char* Screen;
    };
    const Case cases[] = {
        {"MyWorks", "MultipleChoiceButton/Daily", "MyWorksState:Daily"},
        {"MyWorks", "MultipleChoiceButton/Common", "MyWorksState:Common"},
        {"MyWorks", "MultipleChoiceButton/Stories", "MyWorksState:Stories"},
        {"Rewards", "BadgesButtonView/Cups", "RewardsState:DailyCups"},
        {"Rewards", "BadgesButtonView/Badges", "RewardsState:EventBadges"},
        {"Rewards", "BadgesButtonView/Achievements", "RewardsState:Achievements"},
        {"Stories", "BadgesButtonView/Stories", "BadgesState:Story"},
        {"Stories", "BadgesButtonView/Collections", "BadgesState:Collections"},
    };
    std::string open;
    for (const Case& step : cases) {
        if (open != step.Tab) {
            open = step.Tab;
            Press("TabMainButton/" + open);
            Do("wait 1");
        }
        Press(step.SubTab);
        Do("wait 1");
        EXPECT_EQ(screen(), step.Screen) << step.SubTab;
    }
    // Coming back, a tab opens on the sub-tab it showed last, and says so.
    Press("TabMainButton/Gallery");
    Do("wait 1");
    EXPECT_EQ(screen(), "GalleryState");
    Press("TabMainButton/MyWorks");
    Do("wait 1");
    EXPECT_EQ(screen(), "MyWorksState:Stories");
}

// A list of works holds its headers and its works and nothing more, however few: no empty places beside the last
// ones, and no note below them. The note of where such works come from stands only on a sub-tab with none.
TEST_F(MenuLayoutTest, MyWorksShowsItsWorksAloneAndItsNoteOnlyWhereItHasNone) {
    const List<std::string>& secrets = Container::Current()->Resolve<ConfigsProvider>()->DailyQuestConfig->GetLevels();
    ASSERT_GE(secrets.Count(), 1);
    Model().CompletedSecretLevels.Add(secrets[0]);
    Press("TabMainButton/MyWorks");
    Do("wait 1");
    const Handle<MyWorkView> view = Find<MyWorkView>();
    const Handle<Node> note = view->Self().Find("GoTo");
    ASSERT_TRUE(note);
    struct Case {
        const char* SubTab;
        bool Empty;
    };
    for (const Case& step : {Case{"Common", false}, Case{"Secret", false}, Case{"Daily", true}}) {
        SCOPED_TRACE(step.SubTab);
        Press(std::string("MultipleChoiceButton/") + step.SubTab);
        Do("wait 1");
        int works = 0;
        for (const Node* child : view->ContentParent->Children()) {
            if (!child->ActiveSelf()) continue;
            if (child->Get<GalleryItemView>()) {
                ++works;
                continue;
            }
            EXPECT_TRUE(child == &*view->InProgressHeader || child == &*view->CompletedHeader)
                << "beside the works: " << child->Name;
        }
        EXPECT_EQ(works == 0, step.Empty);
        EXPECT_EQ(note->ActiveInHierarchy(), step.Empty) << "the note of where works come from";
    }
}

// An empty tab of my works is a page of its own: its picture large on a disc, over what is missing, how to fill it,
// and the way there, all within its card.
TEST_F(MenuLayoutTest, AnEmptyListOfMyWorksShowsItsPictureLargeAndHoldsItsButtonWithinItsCard) {
    Press("TabMainButton/MyWorks");
    Press("MultipleChoiceButton/Daily");
    Do("wait 1");
    const Node& view = Find<MyWorkView>()->Self();
    Handle<Node> card = view.Find("GoTo");
    while (card->Name != "Card") card = card->Parent();
    const Rect button = view.Find("GoTo")->WorldRect(), around = card->WorldRect();
    EXPECT_GT(button.Min.y, around.Min.y + Theme::Lip);
    EXPECT_LT(button.Max().y, around.Max().y);

    const Handle<Node> disc = card->Find("Hero");
    ASSERT_TRUE(disc && disc->ActiveInHierarchy());
    EXPECT_GE(disc->WorldRect().Width(), around.Width() / 3) << "the picture stands large";
    const auto labelOf = [&](const std::string& term) {
        for (const Handle<Label>& label : card->GetAllInChildren<Label>()) {
            if (label->Text() == Engine::Localization::Translate(term)) return label->Self().WorldRect();
        }
        ADD_FAILURE() << term;
        return Rect{};
    };
    const Rect heading = labelOf("my_works.empty_title");
    EXPECT_LT(heading.Max().y, disc->WorldRect().Min.y) << "what is missing, under the picture";
    EXPECT_GT(heading.Min.y, button.Max().y) << "over the way there";
}

// In every language each tab's caption keeps its full size and fits its tab, however long its words.
TEST_F(MenuLayoutTest, TheTabsCaptionsKeepClearOfEachOtherInEveryLanguage) {
    const Handle<BottomPanelView> bar = Find<BottomPanelView>();
    for (const std::string& language : Engine::Localization::Languages()) {
        Engine::Localization::SetLanguage(language);
        Do("wait 0.1");
        float used = 0;
        for (const Handle<TabMainButton>& tab : bar->Buttons()) {
            if (!tab->Self().ActiveSelf()) continue;
            const Label& caption = *tab->Caption();
            used += tab->Self().Width();
            EXPECT_EQ(caption.FittedFontSize(), caption.FontSize) << language << ": " << caption.Text();
            // A caption of two words may take two lines; then its widest word is what must fit.
            const float ink = tab->CaptionWidth(caption.LineCount() > 1);
            EXPECT_LE(ink + 16, tab->Self().Width() + 0.5f) << language << ": " << caption.Text();
            // Its last line keeps a line's room above the bar's foot, as the first line of the others does and more.
            const float unit = tab->Self().WorldRect().Height() / tab->Self().Height();
            const float line = caption.FontSize * 1.2f;
            const float textFoot =
                caption.Self().WorldRect().Max().y / unit - caption.FontSize * (1.2f * caption.LineCount() - 0.5f);
            EXPECT_GE(textFoot - tab->Self().WorldRect().Min.y / unit, line) << language << ": " << caption.Text();
        }
        // The column but for a little room at each side, off which the outer tabs' plates stand.
        EXPECT_NEAR(used, Theme::ColumnWidth - 2 * 20, 0.5f) << language;
    }
    Engine::Localization::SetLanguage("English");
}

// Whichever tab is open, and whether or not some caption takes two lines, the icons' feet stand on one line.
TEST_F(MenuLayoutTest, TheOpenTabsIconStandsOnTheOtherIconsLine) {
    const Handle<BottomPanelView> bar = Find<BottomPanelView>();
    for (const std::string language : {"English", "German", "Russian"}) {
        Engine::Localization::SetLanguage(language);
        for (const std::string tab : {"MyWorks", "Rewards", "Gallery"}) {
            Press("TabMainButton/" + tab);
            Do("wait 1");
            std::vector<float> feet;
            for (const Handle<TabMainButton>& button : bar->Buttons()) {
                if (button->Self().ActiveSelf()) feet.push_back(button->Icon()->Self().WorldRect().Min.y);
            }
            const auto [low, high] = std::ranges::minmax(feet);
            EXPECT_NEAR(low, high, 0.5f) << language << ", " << tab << " open";
        }
    }
    Engine::Localization::SetLanguage("English");
}

}  // namespace
