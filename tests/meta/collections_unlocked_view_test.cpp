#include "meta/collections/collections_unlocked_view.h"

#include "engine/ui/layout.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

using CollectionsUnlockedViewTest = UiTest;

// Buttons that stand in full view must take a touch: the stack settles by the time they have faded in, for a window
// of a few pictures and for the fullest one.
TEST_F(CollectionsUnlockedViewTest, ItsButtonsTakeATouchAsSoonAsTheyHaveFadedIn) {
    for (const int levelCards : {1, 4, 9}) {
        SCOPED_TRACE(levelCards);
        const auto view = Kit::View<CollectionsUnlockedView>(Root);
        view->Enable();
        view->Setup("t.collection");
        for (int i = 0; i < levelCards; ++i) view->CreateCardView({}, false, {}, {}, 0);
        view->CreateCardView({}, true, "t.collection", std::to_string(levelCards), 0);

        const Promise<> shown = view->ShowView();
        const auto buttons = view->Self().GetAllInChildren<Kit::PushButton>();
        const Handle<CanvasGroup> fader = view->Self().Find("Buttons")->Get<CanvasGroup>();
        ASSERT_EQ(buttons.Count(), 2);
        float seconds = 0;
        float fadedIn = -1;
        while (!buttons.All([](const auto& button) { return button->Interactable; }) && seconds < 10) {
            Loop::Frame();
            seconds += Loop::FrameSeconds;
            if (fadedIn < 0 && fader->Alpha >= 1) fadedIn = seconds;
        }
        EXPECT_TRUE(shown.IsResolved());
        ASSERT_GE(fadedIn, 0);
        EXPECT_LE(seconds - fadedIn, 2 * Loop::FrameSeconds);
        // The window's own entrance, its texts and a short wait come first; the player is not kept longer.
        EXPECT_LT(seconds, 3.5f);
        // At rest the stack's cards, the fullest stack's too, keep on the window's card.
        Layout::Refresh(view->Self());
        const Rect card = view->Self().Find("Panel")->WorldRect();
        const auto cards = view->Self().GetAllInChildren<CollectionsUnlockedCardView>();
        EXPECT_EQ(cards.Count(), levelCards + 1);
        for (const Handle<CollectionsUnlockedCardView>& shown : cards) {
            const Rect rect = shown->Self().WorldRect();
            EXPECT_TRUE(card.Contains(rect.Min) && card.Contains(rect.Max())) << "a picture spills off the card";
        }
        view->Self().Destroy();
    }
}

// As every window over the dim, it stands on a popup's card, its buttons within it and its words in ink rather than
// white on its white.
TEST_F(CollectionsUnlockedViewTest, ItStandsOnAPopupsCard) {
    const auto view = Kit::View<CollectionsUnlockedView>(Root);
    view->Setup("t.collection");
    Layout::Refresh(view->Self());
    const Handle<Node> panel = view->Self().Find("Panel");
    ASSERT_TRUE(panel && panel->Get<Kit::Plate>()) << "a card";
    const Rect card = panel->WorldRect(), buttons = view->Self().Find("Buttons")->WorldRect();
    EXPECT_TRUE(card.Contains(buttons.Min) && card.Contains(buttons.Max())) << "its buttons stand off its card";
    for (const Handle<Label>& label : panel->GetAllInChildren<Label>()) {
        if (label->Self().GetInParents<Kit::PushButton>()) continue;
        EXPECT_NE(label->Color.WithAlpha(1), Theme::White.WithAlpha(1)) << "white words on white: " << label->Text();
    }
}

}  // namespace
}  // namespace Code
