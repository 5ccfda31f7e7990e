#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/inspector.h"
#include "sdks/consent/user_consent_manager.h"
#include "shop/piggy/piggy_bank_info_view.h"
#include "support/ui_test.h"
#include "ui/kit/buttons.h"
#include "ui/kit/tip_room.h"
#include "ui/settings/exit_view.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/event_info_view.h"

namespace Code {
namespace {

class WindowTest : public UiTest {
protected:
    /// A layer of the screen at a drawing order, filling it.
    Handle<Node> LayerAt(int order) { return Kit::Layer(Kit::Group(Root).Fill(), order).Root; }
    /// A popup on a canvas of its own at a drawing order, as a popup not made from a template is.
    ExitView& PopupOfItsOwn(int order) {
        return *Node::Build("Popup", *Root, [order](Node& node) {
                    Kit::Layer(Handle(&node), order).Fill();
                    node.Add<ExitView>().Build();
                }).Get<ExitView>();
    }
    /// Opens a popup and gives its panel once it stands.
    static const Node& Open(ExitView& popup) {
        popup.Enable();
        popup.Show();
        Loop::Run(0.1f);
        return *popup.Self().Find("Panel");
    }
};

/// Where a node is drawn in the frame: the place of the canvas that draws its part of the tree, then its way down from
/// that canvas's node, as the canvas draws its tree in order.
std::pair<DrawOrder, std::vector<int>> DrawnAt(const Node& node) {
    std::vector<int> path;
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        const Handle<Canvas> canvas = at->Get<Canvas>();
        const Handle<Node> parent = at->Parent();
        if (canvas && (canvas->OverrideSorting || !parent || !Canvas::Above(*parent))) {
            std::ranges::reverse(path);
            return {canvas->Order(), path};
        }
        path.push_back(at->SiblingIndex());
    }
    return {};
}

bool IsInFront(const Node& front, const Node& behind) {
    return DrawnAt(front) > DrawnAt(behind);
}

TEST_F(WindowTest, APopupOpensInRealTimeAndAnswersItsButtons) {
    ExitView& view = AddView<ExitView>(*Root);
    int confirmed = 0;
    view.OnConfirmClick.Connect(nullptr, [&] { ++confirmed; });
    EXPECT_TRUE(Inspector::VisibleTexts().empty());

    Time::SetScale(0);
    view.Enable();
    const Promise<> shown = view.Show();
    Loop::Run(0.3f);
    EXPECT_TRUE(shown.IsPending());
    Loop::Run(0.05f);
    EXPECT_FALSE(shown.IsPending());
    EXPECT_THAT(UiWindow::ShownNames(), testing::ElementsAre("ExitView"));
    EXPECT_EQ(Inspector::ReachableButtons().at(0).Name, "ExitView/Confirm");

    Tap(view.Self().Find("Confirm"));
    view.DisableButtons();
    Tap(view.Self().Find("Confirm"));
    EXPECT_EQ(confirmed, 1);
}

// A popup leaves over about a fifth of a second, seen to go rather than snapping shut, and takes no press meanwhile; it
// comes back whole when it is shown again.
TEST_F(WindowTest, APopupLeavesGentlyAndTakesNoPressOnItsWay) {
    ExitView& view = AddView<ExitView>(*Root);
    int confirmed = 0;
    view.OnConfirmClick.Connect(nullptr, [&] { ++confirmed; });
    const Node& panel = Open(view);
    Loop::Run(1);

    const Promise<> hidden = view.Hide();
    Loop::Run(0.1f);
    EXPECT_GT(panel.LocalScale().x, 0.6f) << "still seen halfway";
    const float alpha = panel.Get<CanvasGroup>()->Alpha;
    EXPECT_GT(alpha, 0.5f);
    EXPECT_LT(alpha, 0.85f) << "and seen to fade by then, not only in the last frames";
    Tap(view.Self().Find("Confirm"));
    EXPECT_TRUE(hidden.IsPending());
    Loop::Run(PopupWindow::LeaveDuration);
    EXPECT_FALSE(hidden.IsPending());
    EXPECT_EQ(panel.Get<CanvasGroup>()->Alpha, 0);
    EXPECT_EQ(confirmed, 0) << "a press on the leaving popup";

    view.Disable();
    Open(view);
    Loop::Run(1);
    EXPECT_EQ(panel.Get<CanvasGroup>()->Alpha, 1);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    Tap(view.Self().Find("Confirm"));
    EXPECT_EQ(confirmed, 1);
}

// The leave holds every press only while it lasts: a button that spends, in a popup that takes presses as soon as it
// stands, is not kept waiting by the leave once the popup is back.
TEST_F(WindowTest, ALeaveLeavesNoWaitOnWhatSpendsForItsNextOpening) {
    ExitView& view = AddView<ExitView>(*Root);
    int confirmed = 0;
    view.OnConfirmClick.Connect(nullptr, [&] { ++confirmed; });
    Node& confirm = *view.Self().Find("Confirm");
    confirm.Get<Kit::PushButton>()->Spends = true;
    Open(view);
    Loop::Run(1);
    view.Hide();
    Loop::Run(PopupWindow::LeaveDuration + 0.05f);
    view.Disable();
    Open(view);
    Loop::Run(0.2f);
    Tap(&confirm);
    EXPECT_EQ(confirmed, 1);
}

// A popup shown again on its way out grows in from nothing as at any opening, rather than standing whole at once, and
// the leave it broke off ends then for whoever waits for it: once the popup is back, never while its showing is half
// done.
TEST_F(WindowTest, APopupShownAgainOnItsWayOutGrowsInAfresh) {
    ExitView& view = AddView<ExitView>(*Root);
    const Node& panel = Open(view);
    Loop::Run(1);
    const Promise<> hidden = view.Hide();
    Loop::Run(0.12f);
    bool isBack = false;
    hidden.Then(nullptr, [&] { EXPECT_TRUE(isBack) << "the leave's waiter ran within the showing"; });
    view.Show();
    isBack = true;
    Loop::Run(0.05f);
    EXPECT_LT(panel.LocalScale().x, 0.8f) << "still growing";
    EXPECT_FALSE(hidden.IsPending());
    Loop::Run(1);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    EXPECT_EQ(panel.Get<CanvasGroup>()->Alpha, 1);
    EXPECT_GT(view.Self().Find("Back")->Get<Image>()->Color.A, 0);
}

// Sent away while it still grows in, or as it springs past its size before it settles, it leaves from there and stays
// gone: its dim never darkens before it lifts, its panel never springs whole first, and its opening does not bring
// either back once the leave is over; whoever waits for the opening goes on.
TEST_F(WindowTest, APopupSentAwayAsItGrowsInStaysGone) {
    for (const float after : {0.05f, 0.2f}) {
        SCOPED_TRACE(after);
        ExitView& view = AddView<ExitView>(*Root);
        const Promise<> shown = view.Show();
        Loop::Run(after);
        const Node& panel = *view.Self().Find("Panel");
        const auto dim = [&] { return view.Self().Find("Back")->Get<Image>()->Color.A; };
        const float size = panel.LocalScale().x, dark = dim();
        if (after < 0.1f) ASSERT_LT(size, 0.8f) << "still growing";
        const Promise<> hidden = view.Hide();
        float largest = 0, darkest = 0;
        for (float waited = 0; waited < PopupWindow::LeaveDuration + 0.05f; waited += 1 / 60.0f) {
            Loop::Frame();
            largest = std::max(largest, panel.LocalScale().x);
            darkest = std::max(darkest, dim());
        }
        // It may swell a little as it turns, as at any leave, but never springs whole first.
        EXPECT_LT(largest, std::min(size, 1.0f) * 1.06f) << "it sprang larger before it went";
        EXPECT_LE(darkest, dark) << "its dim darkened before it lifted";
        EXPECT_FALSE(hidden.IsPending());
        EXPECT_FALSE(shown.IsPending());
        Loop::Run(1);
        EXPECT_EQ(dim(), 0);
        EXPECT_LT(panel.LocalScale().x, 1);
        view.Self().Destroy();
    }
}

// Shown again while it still grows in, or while it leaves, it keeps every promise it made: whoever waits for the
// first opening goes on.
TEST_F(WindowTest, APopupShownAgainBeforeItSettlesKeepsItsEarlierPromises) {
    ExitView& view = AddView<ExitView>(*Root);
    const Promise<> first = view.Show();
    Loop::Run(0.1f);
    view.Show();
    Loop::Run(1);
    EXPECT_FALSE(first.IsPending()) << "shown again while growing in";

    const Promise<> again = view.Show();
    Loop::Run(0.1f);
    view.Hide();
    Loop::Run(0.05f);
    view.Show();
    Loop::Run(1);
    EXPECT_FALSE(again.IsPending()) << "hidden and shown again before it had grown in";
}

// The dim deepens straight to its resting alpha: it never darkens past it for a frame on its way in.
TEST_F(WindowTest, TheBackgroundReturnsToItsFirstAlphaWithoutDarkeningPastIt) {
    ExitView& view = AddView<ExitView>(*Root);
    Image& back = *view.Self().Find("Back")->Get<Image>();
    view.Hide();
    Loop::Run(0.3f);
    EXPECT_EQ(back.Color.A, 0);
    back.Color.A = 0.1f;
    view.Show();
    float darkest = 0;
    for (int frame = 0; frame < 25; ++frame) {
        Loop::Run(1 / 60.f);
        darkest = std::max(darkest, back.Color.A);
    }
    EXPECT_FLOAT_EQ(back.Color.A, Theme::Dim.A);
    EXPECT_LE(darkest, Theme::Dim.A + 1e-4f);
}

// The rules of an event, or of the piggy bank, dim the screen behind them deeper than a popup does, having the whole
// screen to themselves until a tap.
TEST_F(WindowTest, RulesDimTheScreenBehindDeeperThanAPopup) {
    const auto dim = [](const UiWindow& view) { return view.Self().Find("Back")->Get<Image>()->Color; };
    EventInfoView& rules =
        *Node::Build("Rules", *Root, [](Node& node) {
             node.Add<EventInfoView>().Build("pass_event.info_title", {{"emoji/star", "common.play"}});
         }).Get<EventInfoView>();
    rules.Animate();
    PiggyBankInfoView& piggy = *Kit::View<PiggyBankInfoView>(Root);
    piggy.Animate();
    Loop::Run(3);
    EXPECT_EQ(dim(rules), Theme::DeepDim) << "an event's rules";
    EXPECT_EQ(dim(piggy), Theme::DeepDim) << "the piggy bank's";
}

// A back key pressed while a rules card still fades in is kept: the card closes as soon as it takes taps, where the
// press was lost and the card stayed.
TEST_F(WindowTest, RulesPressedBackWhileTheyFadeInCloseOnceTheyTakeTaps) {
    EventInfoView& rules =
        *Node::Build("Rules", *Root, [](Node& node) {
             node.Add<EventInfoView>().Build("pass_event.info_title", {{"emoji/star", "common.play"}});
         }).Get<EventInfoView>();
    PiggyBankInfoView& piggy = *Kit::View<PiggyBankInfoView>(Root);
    const struct {
        const char* name;
        std::function<Promise<>()> animate;
        std::function<void()> back;
    } cards[] = {{"an event's rules", [&] { return rules.Animate(); }, [&] { rules.OnBackKey(); }},
                 {"the piggy bank's", [&] { return piggy.Animate(); }, [&] { piggy.OnBackKey(); }}};
    for (const auto& card : cards) {
        SCOPED_TRACE(card.name);
        const Promise<> closed = card.animate();
        Loop::Run(0.5f);
        card.back();
        Loop::Run(0.5f);
        EXPECT_TRUE(closed.IsPending()) << "not before its prompt has faded in";
        Loop::Run(1.6f);
        EXPECT_FALSE(closed.IsPending());

        // Shown again, it waits for a press of its own.
        const Promise<> again = card.animate();
        Loop::Run(3);
        EXPECT_TRUE(again.IsPending());
    }
}

// The rules hold the screen while their steps fade in: a tap then is lost, and the card takes one only once its
// prompt has come in, closing on it after its own fade.
TEST_F(WindowTest, RulesTakeATapOnlyOnceTheirPromptHasComeIn) {
    EventInfoView& rules =
        *Node::Build("Rules", *Root, [](Node& node) {
             node.Add<EventInfoView>().Build(
                 "pass_event.info_title",
                 {{"emoji/star", "common.play"}, {"emoji/star", "common.play"}, {"emoji/star", "common.play"}});
         }).Get<EventInfoView>();
    const Promise<> closed = rules.Animate();
    Loop::Run(0.6f);
    Tap(rules.Self().Find("Continue"));
    Loop::Run(0.6f);
    EXPECT_TRUE(closed.IsPending()) << "a tap while the steps fade in";
    EXPECT_EQ(rules.Prompt().Color.A, 0) << "the prompt comes in last";
    // A tap as the prompt fades in, the steps all but in, is lost as well: some two seconds in.
    Loop::Run(0.7f);
    EXPECT_GT(rules.Prompt().Color.A, 0);
    EXPECT_LT(rules.Prompt().Color.A, 1);
    Tap(rules.Self().Find("Continue"));
    Loop::Run(0.6f);
    EXPECT_TRUE(closed.IsPending()) << "a tap while the prompt fades in";
    EXPECT_EQ(rules.Prompt().Color.A, 1);
    Tap(rules.Self().Find("Continue"));
    Loop::Run(0.2f);
    EXPECT_TRUE(closed.IsPending()) << "it resolves as its fade ends, not at the tap";
    Loop::Run(0.2f);
    EXPECT_FALSE(closed.IsPending());
}

// Two windows that dim the screen at once, as a prize window under a popup that came over it, darken it as the darker
// alone would, not twice: the one in front keeps its whole dim, which covers the window under it, and the one behind
// gives up what would go past.
TEST_F(WindowTest, DimsOnShowTogetherDarkenTheScreenAsTheDarkerAlone) {
    const auto dimAt = [this](int order, Color color) -> Handle<Image> {
        return Kit::Backdrop(Kit::Layer(Kit::Group(Root).Fill(), order), color);
    };
    // Made before the one it is drawn over.
    const Handle<Image> front = dimAt(5, Theme::Dim);
    const Handle<Image> behind = dimAt(3, Theme::Dim.WithAlpha(0.93f));
    const auto drawn = [](Image& dim) {
        DrawList list;
        list.Reset(Screen::Width(), Screen::Height());
        list.SetView({});
        dim.Draw(list, 1);
        return list.Vertices().empty() ? 0.0f : static_cast<float>(list.Vertices()[0].Color[3]) / 255;
    };
    const auto darkness = [&] { return 1 - (1 - drawn(*behind)) * (1 - drawn(*front)); };
    Loop::Frame();
    EXPECT_NEAR(drawn(*front), Theme::Dim.A, 0.01f) << "the front one dims the window under it";
    EXPECT_NEAR(darkness(), 0.93f, 0.01f);
    EXPECT_NEAR(Kit::DimmedShare(), darkness(), 0.01f) << "what the banner matches";

    behind->Color = Theme::Dim;
    EXPECT_NEAR(darkness(), Theme::Dim.A, 0.01f) << "two alike";
    front->Color.A = 0.3f;
    EXPECT_NEAR(drawn(*front), 0.3f, 0.01f);
    EXPECT_NEAR(darkness(), Theme::Dim.A, 0.01f) << "while the front one fades in";
    front->Self().SetActive(false);
    EXPECT_NEAR(drawn(*behind), Theme::Dim.A, 0.01f) << "alone";
}

// One popup following another at once keeps the screen as dark as it stood: the dim of the one coming takes over from
// the one that gives way to it or goes, where the screen lightened to half between them. Going again, it gives the
// screen back to the one under it whole.
TEST_F(WindowTest, APopupFollowingAnotherKeepsTheScreenDark) {
    const auto lightestOver = [](float seconds) {
        float lightest = 1;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Loop::Run(1 / 60.f);
            lightest = std::min(lightest, Kit::DimmedShare());
        }
        return lightest;
    };
    for (const bool firstGoes : {false, true}) {
        SCOPED_TRACE(firstGoes ? "as the first goes" : "over the first");
        const Handle<Node> parent = Kit::Group(Root).Fill().Root;
        ExitView& first = AddView<ExitView>(*parent);
        ExitView& second = AddView<ExitView>(*parent);
        first.Enable();
        first.Show();
        Loop::Run(1);
        ASSERT_NEAR(Kit::DimmedShare(), Theme::Dim.A, 0.01f);

        if (firstGoes) first.Hide();
        second.Enable();
        second.Show();
        EXPECT_NEAR(lightestOver(1), Theme::Dim.A, 0.01f);
        EXPECT_NEAR(Kit::DimmedShare(), Theme::Dim.A, 0.01f);

        second.Hide();
        if (firstGoes) {
            lightestOver(0.5f);
            EXPECT_EQ(Kit::DimmedShare(), 0) << "nothing left under it";
        } else {
            EXPECT_NEAR(lightestOver(0.5f), Theme::Dim.A, 0.01f);
            EXPECT_NEAR(Kit::DimmedShare(), Theme::Dim.A, 0.01f) << "the first's dim is back whole";
        }
        first.Hide();
        Loop::Run(0.5f);
        parent->Destroy();
        Loop::Frame();
    }
}

// The terms opened from a popup, as from the settings, give it back as they shrink away, so that the screen stays dark
// between the two rather than lighten under the going window and darken again once it has gone.
TEST_F(WindowTest, TheTermsOverAPopupHandItBackItsDimAsTheyGo) {
    ExitView& popup = AddView<ExitView>(*Root);
    popup.Enable();
    popup.Show();
    Loop::Run(1);
    const Ref<UserConsentManager> consent = New<UserConsentManager>();
    const Promise<> closed = consent->ShowGdprBuiltInUI(true);
    Loop::Run(1);
    ASSERT_NEAR(Kit::DimmedShare(), Theme::Dim.A, 0.01f);

    Node::World().Find("Accept")->Get<Button>()->OnClick.Raise();
    float lightest = 1;
    for (int frame = 0; frame < 30; ++frame) {
        Loop::Run(1 / 60.f);
        lightest = std::min(lightest, Kit::DimmedShare());
    }
    EXPECT_TRUE(closed.IsResolved());
    EXPECT_NEAR(lightest, Theme::Dim.A, 0.01f);
    EXPECT_NEAR(Kit::DimmedShare(), Theme::Dim.A, 0.01f);
}

TEST_F(WindowTest, ANewSlideCompletesTheOneBefore) {
    UiWindow& window = Kit::Window(Kit::Group(Root)).Root->Add<UiWindow>();
    const Promise<> hidden = window.HideToLeft();
    Loop::Run(0.1f);
    const Promise<> shown = window.ShowFromRight();
    EXPECT_FALSE(hidden.IsPending());
    EXPECT_EQ(window.Self().AnchoredPosition().x, 1125);

    window.Center();
    EXPECT_FALSE(shown.IsPending());
    EXPECT_EQ(window.Self().AnchoredPosition().x, 0);
}

// A window takes no press while it slides, on its way in or out, nor lets one through to what lies beneath; once it
// stands it takes them at once. A screen sent back while it still comes in turns where it stands, with no jump.
TEST_F(WindowTest, ASlidingWindowTakesPressesOnlyOnceItStands) {
    int beneath = 0, onWindow = 0;
    Kit::TapArea(Root, "Beneath")->OnClick.Connect(nullptr, [&] { ++beneath; });
    UiWindow& window = Kit::Window(Kit::Group(Root)).Root->Add<UiWindow>();
    Kit::TapArea(window.Self(), "Button")->OnClick.Connect(nullptr, [&] { ++onWindow; });
    // Near the right-hand side, which the window covers from the moment it sets off until it has gone.
    const Vector2 point{1100, 1200};
    const auto tap = [&] {
        Press(point);
        Release(point);
    };

    window.Enable();
    const Promise<> shown = window.SlideIn();
    Loop::Run(0.2f);
    tap();
    EXPECT_EQ(onWindow + beneath, 0) << "a press on a window still coming in";
    Loop::Run(0.2f);
    EXPECT_TRUE(shown.IsResolved());
    tap();
    EXPECT_EQ(onWindow, 1) << "a press once it stands";

    window.Disable();
    window.Enable();
    window.SlideIn();
    Loop::Run(0.1f);
    const float turnedAt = window.Self().AnchoredPosition().x;
    const Promise<> gone = window.SlideOut();
    EXPECT_EQ(window.Self().AnchoredPosition().x, turnedAt);
    Loop::Run(1 / 60.f);
    EXPECT_GT(window.Self().AnchoredPosition().x, turnedAt);
    tap();
    Loop::Run(0.3f);
    EXPECT_TRUE(gone.IsResolved()) << "the way back takes only its share of the time";
    EXPECT_EQ(window.Self().AnchoredPosition().x, 1125);
    EXPECT_EQ(onWindow, 1) << "a press on a window on its way out";
    EXPECT_EQ(beneath, 0);

    window.Center();
    tap();
    EXPECT_EQ(onWindow, 2) << "it takes presses again where it stands";
}

// What a page passes over darkens as it is covered, as under a popup though less, and lightens as the page goes: the
// part still in sight is always as dark as the share of it that is covered.
TEST_F(WindowTest, TheScreenBeneathAPageDarkensAsThePageCoversIt) {
    UiWindow& page = Kit::Window(Kit::Group(Root)).Root->Add<UiWindow>();
    page.Enable();
    page.SlideIn();
    const Handle<Image> shade = page.Self().Find("ShadeBeside")->Get<Image>();
    const auto expectInStep = [&](const char* when) {
        const float covered = 1 - page.Self().AnchoredPosition().x / 1125;
        EXPECT_NEAR(shade->Color.A / Theme::Dim.A, 0.4f * covered, 0.01f) << when;
        EXPECT_NEAR(shade->Self().WorldRect().Max().x, page.Self().WorldRect().Min.x, 0.5f) << when;
        EXPECT_FALSE(shade->RaycastTarget);
    };
    Loop::Run(0.1f);
    expectInStep("coming in");
    EXPECT_GT(shade->Color.A, 0);
    Loop::Run(0.4f);
    expectInStep("standing");
    page.SlideOut();
    Loop::Run(0.2f);
    expectInStep("going");
    Loop::Run(0.3f);
    EXPECT_EQ(shade->Color.A, 0);
}

// A floating text belongs to what was in front as it was raised. One raised over the screen lies under a popup that
// opens after it, as the screen does; one raised over a popup stands over it, lies under the next popup, though that
// one is of the popup's own order and was made before it, and stays on as both close, over the screen then, under a
// popup of a lower order that opens next. Over a window among others in one canvas, as those made from templates are,
// it lies under one put there after it, and stays on as they close; one of another make counts too.
TEST_F(WindowTest, AFloatingTextBelongsToWhatWasInFrontAsItWasRaised) {
    // Whatever the layer of the window that raises them, its texts are drawn where they belong.
    FloatingTextWindow& texts = *Kit::View<FloatingTextWindow>(LayerAt(Layers::AboveTutorial));
    Kit::Place(texts.Self()).Fill();
    const Handle<Node> templates = LayerAt(Layers::Popups);
    ExitView& madeFirst = PopupOfItsOwn(Layers::Overlays);
    ExitView& over = PopupOfItsOwn(Layers::Overlays);
    Layout::Refresh(*Root);
    // The text that comes, wherever it is put.
    const auto raise = [&texts]() -> const Node& {
        const auto shown = [] {
            return Node::World().GetAllInChildren<FloatingTextView>().Where(
                [](const Handle<FloatingTextView>& view) { return view->Self().ActiveInHierarchy(); });
        };
        const auto before = shown();
        texts.ShowText(0.5f, 0.5f, "Your hearts are full!", 1.5f);
        const auto after = shown();
        const auto raised = std::ranges::find_if(after, [&](const auto& view) { return !before.Contains(view); });
        if (raised == after.end()) throw std::logic_error("no text came");
        return (*raised)->Self();
    };

    const Node& overScreen = raise();
    const Node& overPanel = Open(over);
    EXPECT_TRUE(IsInFront(overPanel, overScreen)) << "a popup after a text over the screen";
    const Node& overPopup = raise();
    EXPECT_TRUE(IsInFront(overPopup, overPanel)) << "a text over an open popup";
    EXPECT_TRUE(IsInFront(Open(madeFirst), overPopup)) << "the next popup, of the same order and made before";
    madeFirst.Hide();
    over.Hide();
    // Long enough for the popups to go and the text to have come in whole.
    Loop::Run(0.75f);
    madeFirst.Disable();
    over.Disable();
    // Still drawn, as well as whole: one that lived in the popup it was raised over would go with it.
    const auto isWhole = [](const Node& text) {
        return CanvasWalk::IsOnShow(text) && text.Get<CanvasGroup>()->Alpha > 0.99f;
    };
    EXPECT_TRUE(isWhole(overPopup)) << "it stays on as the popups under it close";
    // Then over the screen: a popup of a lower order that opens now comes in front of it, as a lesson's dim comes
    // over a sign raised as the lesson before ended.
    ExitView& lower = PopupOfItsOwn(Layers::Popups);
    EXPECT_TRUE(IsInFront(Open(lower), overPopup)) << "a popup of a lower order, opened once those have gone";
    lower.Hide();
    Loop::Run(0.5f);
    lower.Disable();

    ExitView& first = AddView<ExitView>(*templates);
    const Node& firstPanel = Open(first);
    const Node& overTemplate = raise();
    EXPECT_TRUE(IsInFront(overTemplate, firstPanel)) << "a text over a window among others";
    EXPECT_NEAR(TipRoom::OnScreen(*overTemplate.Find("Shape")).Center().x, 0.5f, 0.01f) << "where it was asked";
    ExitView& second = AddView<ExitView>(*templates);
    EXPECT_TRUE(IsInFront(Open(second), overTemplate)) << "a window put there after it";
    first.Hide();
    second.Hide();
    Loop::Run(0.75f);
    first.Disable();
    second.Disable();
    EXPECT_TRUE(isWhole(overTemplate)) << "it stays on as the windows beside it close";

    // A view of another make that pops up in the kit's way, as an offer does, is a window to stand over too.
    const Kit::PopupFrame offer = Kit::Popup(LayerAt(Layers::Popups + 10), 960);
    Loop::Frame();
    EXPECT_TRUE(IsInFront(raise(), *offer.Panel)) << "a text over an offer";
}

// A text raised over a lesson that stands over a popup stays in front of that popup once the lesson has gone, where it
// is read, rather than dropping under it for the rest of its life; a popup that opens after it, under the lesson or
// once it has gone, still covers it. So too over a popup among others in one canvas, as those made from templates are.
TEST_F(WindowTest, AFloatingTextOverALessonGoneStandsOverThePopupThatStaysInFront) {
    const auto close = [](ExitView& popup) {
        popup.Hide();
        Loop::Run(0.3f);
        popup.Disable();
        Loop::Frame();
    };
    FloatingTextWindow& texts = *Kit::View<FloatingTextWindow>(LayerAt(Layers::FloatingTexts));
    Kit::Place(texts.Self()).Fill();
    const Handle<Node> templates = LayerAt(Layers::Popups);
    Layout::Refresh(*Root);
    const auto raise = [&texts]() -> const Node& {
        texts.ShowText(0.5f, 0.5f, "-1", 1.5f);
        const auto views = Node::World().GetAllInChildren<FloatingTextView>().Where(
            [](const Handle<FloatingTextView>& view) { return view->Self().ActiveInHierarchy(); });
        return std::ranges::max(views, {}, [](const auto& view) { return DrawnAt(view->Self()); })->Self();
    };

    struct Case {
        const char* Name;
        std::function<ExitView&()> Popup;
    };
    for (const Case& test :
         {Case{"a popup of its own", [&]() -> ExitView& { return PopupOfItsOwn(Layers::Popups); }},
          Case{"a popup among others", [&]() -> ExitView& { return AddView<ExitView>(*templates); }}}) {
        SCOPED_TRACE(test.Name);
        ExitView& popup = test.Popup();
        const Node& panel = Open(popup);
        ExitView& lesson = PopupOfItsOwn(Layers::Tutorial);
        Open(lesson);
        const Node& text = raise();
        ASSERT_TRUE(IsInFront(text, *lesson.Self().Find("Panel")));
        ExitView& later = test.Popup();
        const Node& laterPanel = Open(later);
        close(lesson);
        EXPECT_TRUE(IsInFront(text, panel)) << "over the popup that stays";
        EXPECT_TRUE(IsInFront(laterPanel, text)) << "under one that opened after it, under the lesson";
        close(later);
        ExitView& next = test.Popup();
        EXPECT_TRUE(IsInFront(Open(next), text)) << "under the popup that opens next";
        close(next);
        close(popup);
        Loop::Run(2);
    }
}

}  // namespace
}  // namespace Code
