#include <gmock/gmock.h>

#include "engine/assets/asset_files.h"
#include "engine/core/json.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/inspector.h"
#include "engine/ui/masks.h"
#include "events/event_theme.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "meta/badges/badges_button_view.h"
#include "playerdata/player_data_controller.h"
#include "shop/bank/bank_bundle_view.h"
#include "shop/bank/bank_item_view.h"
#include "support/ui_test.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/tab_main_button.h"
#include "ui/bars/top_panel_view.h"
#include "ui/popups/update_window.h"
#include "ui/settings/settings_view.h"
#include "ui/splash/splash_view.h"
#include "ui/widgets/top_card_view.h"
#include "ui/windows/containers.h"
#include "views/events/common/common_event_header_view.h"
#include "views/events/common/common_event_progression_view.h"
#include "views/events/common/common_event_regular_view.h"
#include "views/events/event_main_view.h"

namespace Code {
namespace {

using ShellViewsTest = UiTest;

TEST_F(ShellViewsTest, TheSplashShowsAPlayerIdThatWasKnownBeforeItsButtonAppeared) {
    const Handle<SplashView> splash = Kit::View<SplashView>(Root);
    Loop::Run(0.1f);
    splash->ShowPlayerIDButton();
    Loop::Run(0.1f);
    EXPECT_THAT(Root->Find("PlayerId")->GetInChildren<Label>()->Text(),
                testing::StartsWith("ID: " + PlayerDataController::GetPlayerID()));
    // French writes a fixed space before the colon, and the splash says it as Settings does.
    Localization::SetLanguage("French");
    const Handle<SplashView> french = Kit::View<SplashView>(Root);
    Loop::Run(0.1f);
    EXPECT_THAT(french->Self().Find("PlayerId")->GetInChildren<Label>()->Text(),
                testing::StartsWith("ID\u00A0: " + PlayerDataController::GetPlayerID()));
    Localization::SetLanguage("English");
    french->Self().Destroy();

    // The consent that speaks of the ID dims the splash, but not the ID: it stays bright and in reach above it.
    const Handle<Node> consent = Node::Create("Consent");
    Kit::RootCanvas(consent, Layers::SplashPopups);
    Kit::Backdrop(consent);
    int copies = 0;
    splash->OnPlayerIDButtonClickEvent.Connect(nullptr, [&] { ++copies; });
    Tap(Root->Find("PlayerId"));
    EXPECT_EQ(copies, 1);
    consent->Destroy();
}

// Under an answered window the splash keeps the window's dim with its bar put away, so that the loading runs on from
// the window into the first screen; a load that goes on for long after the answer brings the bar back, half a second
// on, to show that the game is still at work.
TEST_F(ShellViewsTest, TheSplashsBarComesBackOnlyForALoadLongAfterTheAnswer) {
    const Handle<SplashView> splash = Kit::View<SplashView>(Root);
    const auto showsBar = [] {
        return std::ranges::any_of(Inspector::VisibleTexts(),
                                   [](const std::string& text) { return text.starts_with("Loading"); });
    };
    Loop::Run(0.1f);
    ASSERT_TRUE(showsBar());
    const Handle<Node> window = Node::Create("Welcome");
    Kit::RootCanvas(window, Layers::SplashPopups);
    Kit::Backdrop(window);
    Loop::Run(0.1f);
    EXPECT_FALSE(showsBar()) << "the bar stood under the window";
    window->Destroy();
    Loop::Run(0.35f);
    EXPECT_TRUE(splash->KeptDim());
    EXPECT_FALSE(showsBar()) << "the bar came back as the window went";
    Loop::Run(0.3f);
    EXPECT_TRUE(showsBar()) << "the bar never came back for a slow load";
}

// The last window answered over the loading stands, taking no presses, until the splash hands over to the first
// screen, whose picture takes the window with it. A load that runs on long after the answer lets it go instead, and the
// bar comes back as its dim starts to lift, in the frame in which the window has gone.
TEST_F(ShellViewsTest, TheLastAnsweredWindowWaitsForTheHandOverOrALongLoad) {
    const Handle<SplashView> splash = Kit::View<SplashView>(Root);
    const auto showsBar = [] {
        return std::ranges::any_of(Inspector::VisibleTexts(),
                                   [](const std::string& text) { return text.starts_with("Loading"); });
    };
    const auto answer = [] {
        const Handle<Node> window = Node::Create("Welcome");
        Kit::RootCanvas(window, Layers::SplashPopups);
        const auto fader = Kit::Fader(window);
        Kit::Backdrop(fader);
        Kit::TextButton(fader, "Accept");
        Loop::Run(0.1f);
        fader->Interactable = false;
        return std::pair{window, LoadingCover::LastWindowMayGo()};
    };
    const auto [welcome, handedOver] = answer();
    Loop::Run(0.4f);
    EXPECT_TRUE(handedOver.IsPending()) << "the window went before the hand-over";
    EXPECT_FALSE(showsBar());
    splash->HandOver();
    ASSERT_FALSE(handedOver.IsPending());
    EXPECT_TRUE(handedOver.Result()) << "the window goes in the splash's picture";
    welcome->Destroy();
    splash->Self().Destroy();

    const Handle<SplashView> next = Kit::View<SplashView>(Root);

    const auto [form, longLoad] = answer();
    Loop::Run(0.35f);
    EXPECT_TRUE(longLoad.IsPending()) << "the window went before a long load";
    Loop::Run(0.2f);
    ASSERT_FALSE(longLoad.IsPending());
    EXPECT_FALSE(longLoad.Result()) << "the window goes on its own";
    Loop::Run(0.05f);
    EXPECT_FALSE(showsBar()) << "the bar came under the going window";
    EXPECT_TRUE(next->KeptDim()) << "the dim lifted before the window had gone";
    form->Destroy();
    Loop::Run(1 / 60.f);
    EXPECT_TRUE(showsBar()) << "the bar came after the window had gone";
    EXPECT_FALSE(next->KeptDim()) << "the dim stood on the splash with its bar";
}

// A window that takes presses, opened while the last answered one is held for the hand-over, as the one asking for a
// connection over the splash or an update prompt in the windows' own layer: the held window would stand in front of it,
// out of reach of its taps, and the loading may wait on its answer before it can hand over. The held window goes on its
// own at once.
TEST_F(ShellViewsTest, AWindowOpenedWhileTheLastIsHeldLetsItGo) {
    Node& popups = Node::Build("SplashPopupCanvas", nullptr, [](Node& node) { node.Add<SplashPopupCanvas>().Build(); });
    const Handle<Node> windows = popups.Get<SplashPopupCanvas>()->Root;
    for (const bool overTheSplash : {true, false}) {
        SCOPED_TRACE(overTheSplash ? "over the splash" : "an update prompt in the windows' layer");
        const Handle<SplashView> splash = Kit::View<SplashView>(Root);
        const Handle<Node> welcome = Node::Create("Welcome");
        Kit::RootCanvas(welcome, Layers::SplashPopups);
        const auto fader = Kit::Fader(welcome);
        Kit::Backdrop(fader);
        Kit::TextButton(fader, "Accept");
        Loop::Run(0.1f);
        fader->Interactable = false;
        const Promise<bool> mayGo = LoadingCover::LastWindowMayGo();
        Loop::Run(0.1f);
        ASSERT_TRUE(mayGo.IsPending());

        // The connection window goes with the splash that holds it.
        Handle<UpdateWindow> update;
        if (overTheSplash) {
            Templates::Instantiate("DownloadWindowNoInternet", splash->Self());
        } else {
            update = Templates::Instantiate("UpdateWindow", windows).Get<UpdateWindow>();
            update->ShowWindow(false);
        }
        Loop::Run(0.1f);
        ASSERT_FALSE(mayGo.IsPending()) << "the held window stood over the window opened after it";
        EXPECT_FALSE(mayGo.Result()) << "the held window went in a picture that never comes";
        welcome->Destroy();
        if (update) update->Self().Destroy();
        splash->Self().Destroy();
    }
    popups.Destroy();
}

// A window that the loading opens after the consent's, as one asking for a connection, leaves its dim on the splash
// once answered, as at a launch that asked no consent: new and returning players see the same retries.
TEST_F(ShellViewsTest, AConnectionWindowLeavesItsDimAfterTheConsentAsWithout) {
    for (const bool afterConsent : {false, true}) {
        const Handle<SplashView> splash = Kit::View<SplashView>(Root);
        const auto window = [] {
            const Handle<Node> shown = Node::Create("Window");
            Kit::RootCanvas(shown, Layers::SplashPopups);
            Kit::Backdrop(Kit::Fader(shown));
            Loop::Run(0.1f);
            return shown;
        };
        if (afterConsent) {
            window()->Destroy();
            splash->LiftDim();
            Loop::Run(0.6f);
            ASSERT_FALSE(splash->KeptDim());
        }
        window()->Destroy();
        Loop::Run(0.2f);
        EXPECT_TRUE(splash->KeptDim()) << afterConsent;
        splash->Self().Destroy();
    }
}

TEST_F(ShellViewsTest, TheTopBarsButtonsSurviveInterruptedLayouts) {
    const Handle<TopPanelView> bar = Kit::View<TopPanelView>(Root);
    std::string clicks;
    bar->OnSettingsClick.Connect(nullptr, [&] { clicks += "settings "; });
    bar->SetBackButtonAction(nullptr, [&] { clicks += "stale "; });
    bar->SetBackButtonAction(nullptr, [&] { clicks += "back "; });
    bar->ToggleCanvasGroup(true);

    bar->SetTopButtons(false);
    Loop::Run(0.1f);
    bar->SetTopButtons(true);
    Loop::Run(0.5f);
    Tap(Root->Find("Back"));
    Tap(bar->SettingsButton->Self());
    EXPECT_EQ(std::exchange(clicks, ""), "back settings ");

    // A level was started from a screen that had only a back button, and now the menu is back.
    bar->ShowBackButtonOnly(true, false);
    bar->SetTopButtonsFast();
    Tap(bar->SettingsButton->Self());
    MetaGameInputBlocker::SetTransitionBlocked(true, MetaGameInputBlockSource::EventHint);
    Tap(bar->SettingsButton->Self());
    EXPECT_EQ(clicks, "settings ");
    EXPECT_EQ(bar->EnergyPanelGo->Get<CanvasGroup>()->Alpha, 1);
}

// A screen over another takes the bar down to its back button: until it says what that does, a tap runs nothing of the
// screen beneath, and what the one beneath asks meanwhile, as its closing, waits for the bar it gets back.
TEST_F(ShellViewsTest, TheTopBarTakenOverKeepsItsBackButtonWhatTheScreenBeneathAsks) {
    const Handle<TopPanelView> bar = Kit::View<TopPanelView>(Root);
    std::string clicks;
    bar->ToggleCanvasGroup(true);
    bar->SetTopButtons(true);
    bar->SetBackButtonAction(nullptr, [&] { clicks += "page "; });
    Loop::Run(0.5f);

    bar->TakeOver();
    bar->ShowBackButtonOnly(true, false);
    Loop::Run(0.1f);
    Tap(Root->Find("Back"));
    EXPECT_EQ(std::exchange(clicks, ""), "");
    bar->ClearBackButtonAction();
    bar->SetTopButtons(false);
    bar->SetTakenBackAction(nullptr, [&] { clicks += "shop "; });
    Loop::Run(0.5f);
    Tap(Root->Find("Back"));
    EXPECT_EQ(std::exchange(clicks, ""), "shop ");
    EXPECT_EQ(bar->CurrentButtons().State, TopState::BackOnly);
    EXPECT_EQ(bar->EnergyPanelGo->Get<CanvasGroup>()->Alpha, 0);

    // Given back, the bar is as the screen beneath last asked: no back button, and the settings and hearts in view.
    bar->GiveBack();
    Loop::Run(0.5f);
    EXPECT_EQ(bar->CurrentButtons().State, TopState::NoBack);
    EXPECT_FALSE(Root->Find("Back")->ActiveInHierarchy());
    EXPECT_EQ(bar->SettingsButton->Self().Get<CanvasGroup>()->Alpha, 1);
    EXPECT_EQ(bar->EnergyPanelGo->Get<CanvasGroup>()->Alpha, 1);
}

// The bank's news on the coins counter is a small red dot on the corner of its plus: the way to the bank stays where
// it was, as on every other counter, and the amount keeps its room.
TEST_F(ShellViewsTest, TheCoinsCountersNewsIsADotOnItsPlus) {
    const Handle<TopPanelView> bar = Kit::View<TopPanelView>(Root);
    bar->ToggleCanvasGroup(true);
    const Handle<CoinsBarView> coins = bar->CoinsView;
    coins->SetCoins("1,240");
    Layout::Refresh(bar->Self());
    const auto shown = [&](const auto& what) {
        List<Rect> rects;
        for (const Handle<Image>& image : coins->Self().GetAllInChildren<Image>()) {
            if (image->Self().ActiveInHierarchy() && what(*image)) rects.Add(image->Self().WorldRect());
        }
        return rects;
    };
    const auto isPlus = [](const Image& image) { return image.Sprite && image.Sprite.Key() == "glyph/plus-bold"; };
    const auto isRed = [](const Image& image) { return image.Color == Color(Theme::Red); };
    const auto amount = [&] {
        for (const Handle<Label>& label : coins->Self().GetAllInChildren<Label>()) {
            if (label->Text() == "1,240") return label->Self().WorldRect();
        }
        return Rect{};
    };
    const List<Rect> plusBefore = shown(isPlus);
    ASSERT_EQ(plusBefore.Count(), 1);
    EXPECT_TRUE(shown(isRed).IsEmpty());
    const Rect amountBefore = amount();

    coins->SetActiveNotify(true);
    Layout::Refresh(bar->Self());
    const List<Rect> plus = shown(isPlus), dots = shown(isRed);
    ASSERT_EQ(plus.Count(), 1) << "the plus stays";
    EXPECT_NEAR(plus[0].Center().x, plusBefore[0].Center().x, 1);
    EXPECT_NEAR(plus[0].Center().y, plusBefore[0].Center().y, 1);
    ASSERT_EQ(dots.Count(), 1) << "one mark";
    const float unit = coins->Self().WorldRect().Height() / 100;
    EXPECT_LE(dots[0].Width(), 32 * unit) << "small";
    EXPECT_GT(dots[0].Center().x, plus[0].Center().x) << "on the plus's top right";
    EXPECT_GT(dots[0].Center().y, plus[0].Center().y) << "on the plus's top right";
    EXPECT_EQ(amount(), amountBefore) << "the amount keeps its room";
}

// What looks like a button shows a face a touch tall and wide above its lip, on every window: the settings' buttons and
// their way out, and the price button on each of the bank's cards.
TEST_F(ShellViewsTest, WhatLooksLikeAButtonShowsAFaceATouchTall) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const List<Handle<Behaviour>> views{Kit::View<SettingsView>(root), Kit::View<BankItemView>(root),
                                            Kit::View<BankBundleView>(root)};
        for (const Handle<Behaviour>& view : views) view->Self().SetActive(true);
        Loop::Frame();
        Layout::Refresh(*root);
        const float unit = root->WorldRect().Height() / root->Height();
        int measured = 0;
        for (const Handle<Behaviour>& view : views) {
            List<Handle<Image>> faces;
            for (const auto& button : view->Self().GetAllInChildren<Kit::PushButton>()) {
                if (button->Face) faces.Add(button->Face);
            }
            for (const Handle<Image>& face : faces) {
                if (!face->Self().ActiveInHierarchy()) continue;
                ++measured;
                const Rect rect = face->Self().WorldRect();
                const Node& shape = *face->Self().Parent();
                const std::string name = shape.Name == "Body" ? shape.Parent()->Name : shape.Name;
                EXPECT_GE(rect.Height() / unit, Theme::TouchSize - 0.5f) << view->Self().Name << "/" << name;
                EXPECT_GE(rect.Width() / unit, Theme::TouchSize - 0.5f) << view->Self().Name << "/" << name;
            }
        }
        EXPECT_GT(measured, 6);
    });
}

// The same holds in every view the game builds, as built: a face, or for bare words the line they stand on, is a touch
// tall and wide, however far its touch reaches beyond, and so is a switch's track. A picture in a bare button, such as
// a counter's, is left out.
TEST_F(ShellViewsTest, EveryViewsButtonsShowAFaceATouchTall) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        int measured = 0;
        for (const std::string& key : Templates::Keys()) {
            Node& view = Templates::Instantiate(key, root, false);
            Layout::Refresh(view);
            for (const auto& button : view.GetAllInChildren<Kit::PushButton>()) {
                const Handle<Kit::Switch> toggle = button.As<Kit::Switch>();
                const Handle<Image> face = toggle ? toggle->Track : button->Face;
                if (!face && !button->Caption) continue;
                // A view with a canvas of its own scales its units to the window itself.
                float unit = 0;
                for (Handle<Node> up = button->Self(); up && unit == 0; up = up->Parent()) {
                    if (up->Get<CanvasScaler>()) unit = up->WorldRect().Height() / up->Height();
                }
                const Rect rect = (face ? face->Self() : button->Self()).WorldRect();
                ++measured;
                EXPECT_GE(rect.Height() / unit, Theme::TouchSize - 0.5f) << key << "/" << button->Self().Name;
                EXPECT_GE(rect.Width() / unit, Theme::TouchSize - 0.5f) << key << "/" << button->Self().Name;
            }
            view.Destroy();
        }
        EXPECT_GT(measured, 100);
    });
}

// An event window's title has its line to itself: the info button stands clear of it, and a long title, as the cup's
// is in some languages, keeps most of its size rather than shrinking to fit beside the button.
TEST_F(ShellViewsTest, AnEventWindowsTitleHasItsLineToItself) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        int measured = 0;
        for (const std::string& key : Templates::Keys()) {
            Node& view = Templates::Instantiate(key, root, false);
            Layout::Refresh(view);
            const Handle<Node> header = view.Find("Header");
            const Handle<Node> info = header ? header->Find("Info") : nullptr;
            const Handle<Label> title = header ? header->GetInChildren<Label>() : nullptr;
            if (info && title) {
                ++measured;
                EXPECT_FALSE(title->Self().WorldRect().Overlaps(info->WorldRect())) << key;
                for (const std::string& language : Localization::Languages()) {
                    Localization::SetLanguage(language);
                    title->SetTerm("tournament.title");
                    EXPECT_GE(title->FittedFontSize(), title->FontSize * 0.8f) << key << " in " << language;
                }
                Localization::SetLanguage("English");
            }
            view.Destroy();
        }
        EXPECT_GT(measured, 3);
    });
}

// How far across the window an image draws, cut by the clips it stands in.
std::pair<float, float> DrawnAcross(const Image& image) {
    const Rect rect = image.Self().WorldRect();
    float left = rect.Min.x, right = rect.Max().x;
    for (Handle<Node> up = image.Self().Parent(); up; up = up->Parent()) {
        if (!up->Get<RectMask>() && !up->Get<Mask>()) continue;
        left = std::max(left, up->WorldRect().Min.x);
        right = std::min(right, up->WorldRect().Max().x);
    }
    return {left, right};
}

// An event window stands in the menu's column, as the bars above and below it do: its sheet spans the column, corners
// and all, and what stands on the sheet keeps to the column's margins, however far the column has grown. The scenery
// of a window or of a common event's body that reaches past the column is cut at the sheet's sides, so that beside the
// column a wide window shows only the gradient's foot.
TEST_F(ShellViewsTest, AnEventWindowsSheetStandsInTheMenusColumn) {
    OnEveryWindow(
        [](Handle<Node> root, Vector2) {
            const Handle<TopPanelView> bar = Kit::View<TopPanelView>(root);
            int measured = 0;
            for (const std::string& key : Templates::Keys()) {
                Node& view = Templates::Instantiate(key, root, false);
                if (!view.Get<EventMainView>()) {
                    view.Destroy();
                    continue;
                }
                view.SetActive(true);
                Loop::Run(0.1f);
                Layout::Refresh(view);
                const float unit = root->WorldRect().Width() / root->Width();
                const Rect column = bar->Self().Find("Move")->WorldRect();
                const Rect sheet = view.Find("Paper")->WorldRect();
                const Rect content = view.Find("Sheet")->Parent()->WorldRect();
                EXPECT_NEAR(column.Width() / unit, Kit::MenuColumnWidth(root->Width()), 1) << key;
                EXPECT_NEAR(sheet.Min.x, column.Min.x, unit) << key;
                EXPECT_NEAR(sheet.Max().x, column.Max().x, unit) << key;
                EXPECT_NEAR(content.Min.x, column.Min.x + Theme::Margin * unit, unit) << key;
                EXPECT_NEAR(content.Max().x, column.Max().x - Theme::Margin * unit, unit) << key;
                if (const Handle<CommonEventHeaderView> header = view.Get<CommonEventHeaderView>()) {
                    for (const std::string& body : Templates::Keys()) {
                        Node& shown = Templates::Instantiate(body, header->ContentRt, false);
                        if (!shown.Get<CommonEventProgressionView>() && !shown.Get<CommonEventRegularView>()) {
                            shown.Destroy();
                            continue;
                        }
                        shown.SetActive(true);
                    }
                    Loop::Run(0.1f);
                    Layout::Refresh(view);
                }
                for (const Handle<Image>& image : view.Find("Sheet")->Parent()->GetAllInChildren<Image>()) {
                    if (!CanvasWalk::IsOnShow(image->Self()) || image->Color.A == 0) continue;
                    const auto [left, right] = DrawnAcross(*image);
                    if (right <= left) continue;
                    EXPECT_GE(left, column.Min.x - unit) << key << "/" << image->Self().Name;
                    EXPECT_LE(right, column.Max().x + unit) << key << "/" << image->Self().Name;
                }
                ++measured;
                view.Destroy();
            }
            EXPECT_GT(measured, 8);
        },
        {Vector2(1000, 1000)});
}

// Every event window's and card's white title reads on every shipped event's and league's gradient, the pale ones
// too: against either end of it, as the shadow that the title wears is laid over it, as clearly as body text must, and
// in a shadow of a clean hue, never the olive that a yellow ground darkens to.
TEST_F(ShellViewsTest, AnEventsTitleReadsOnEveryShippedGradient) {
    struct Ground {
        std::string Owner;
        Theme::Gradient Colors;
    };
    List<Ground> grounds{{"the lava run", Theme::Lava}, {"the tile rush", Theme::TileRush}};
    const auto colour = [](const JsonReader& hex) {
        return Color::Hex(std::stoi(hex.String().substr(1), nullptr, 16));
    };
    for (const std::string& key : AssetFiles::KeysWithLabel("EventDataModel")) {
        const JsonDocument event(AssetFiles::Read(key));
        const JsonReader theme = event.Root().Member("Theme");
        if (theme.Member("TopGradient").IsString())
            grounds.Add({key, {colour(theme.Member("TopGradient")), colour(theme.Member("BottomGradient"))}});
        const JsonReader leagues = event.Root().Member("Leagues");
        for (int i = 0; leagues.IsArray() && i < leagues.Count(); ++i) {
            const JsonReader gradient = leagues.Element(i).Member("BackgroundGradient");
            grounds.Add({key + " league " + std::to_string(i),
                         {colour(gradient.Member("TopLeftColor")), colour(gradient.Member("BotLeftColor"))}});
        }
    }
    ASSERT_GT(grounds.Count(), 10);

    // The ground under the letters' edges: the title's shadow, as far as it covers the gradient.
    const auto expectReads = [](const Label& title, const Ground& ground, const std::string& where) {
        const Color shadow = title.UnderlayColor();
        for (const Color end : {ground.Colors.Top, ground.Colors.Bottom}) {
            const Color under = Lerp(end, shadow.WithAlpha(1), shadow.A);
            EXPECT_GE(ContrastRatio(title.Color, under), 4.5f) << where << " on " << ground.Owner;
        }
        const bool olive = std::abs(shadow.R - shadow.G) < 0.15f * std::max(shadow.R, shadow.G) &&
                           shadow.B < 0.6f * std::min(shadow.R, shadow.G);
        EXPECT_FALSE(olive) << where << " on " << ground.Owner << ": " << shadow.R << " " << shadow.G << " "
                            << shadow.B;
    };
    int windows = 0, cards = 0;
    for (const std::string& key : Templates::Keys()) {
        Node& view = Templates::Instantiate(key, Root, false);
        const Handle<EventMainView> window = view.Get<EventMainView>();
        const Handle<TopCardView> card = view.GetInChildren<TopCardView>();
        const Handle<Node> header = view.Find("Header");
        if (window && header) {
            ++windows;
            for (const Ground& ground : grounds) {
                EventTheme theme;
                theme.TopGradient = ground.Colors.Top;
                theme.BottomGradient = ground.Colors.Bottom;
                window->SetTheme(theme, {});
                expectReads(*header->GetInChildren<Label>(), ground, key);
            }
        } else if (card) {
            // The card's title is its one label at the title's size; others, on its picture, say, are smaller.
            Handle<Label> title;
            for (const Handle<Label>& label : card->Self().GetAllInChildren<Label>())
                if (label->FontSize == TopCardView::TitleStyle.Size) title = label;
            ASSERT_TRUE(title) << key;
            ++cards;
            for (const Ground& ground : grounds) {
                card->SetColors(ground.Colors);
                expectReads(*title, ground, key);
            }
        }
        view.Destroy();
    }
    EXPECT_GT(windows, 5);
    EXPECT_GT(cards, 3);
}

// A tab, at the foot of the menu or on top of a screen, marks news behind it only while it is not the open one: the
// player on it is already looking at what the mark would point to.
TEST_F(ShellViewsTest, TheOpenTabShowsNoMarkForNews) {
    const auto tab = Kit::View<TabMainButton>(Root, TabButtonType::Stories, Sprite("emoji/books"), "tabs.stories");
    const auto dot = [](const Behaviour& view) { return view.Self().Find("Dot")->ActiveSelf(); };
    tab->SetState(TabButtonState::Pressed);
    tab->ToggleInformer(true);
    EXPECT_FALSE(dot(*tab));
    tab->SetState(TabButtonState::NotPressed);
    tab->ToggleInformer(true);
    EXPECT_TRUE(dot(*tab));

    const auto segment = Kit::View<BadgesButtonView>(Root, "Collections", "badges.collections_tab");
    segment->SetInformer(true);
    EXPECT_TRUE(dot(*segment));
    segment->SetState(true);
    EXPECT_FALSE(dot(*segment));
    segment->SetInformer(true);
    EXPECT_FALSE(dot(*segment));
    segment->SetState(false);
    EXPECT_TRUE(dot(*segment)) << "the news is still there once another sub-tab is open";
}

// A prize that lands on a tab as it opens or closes leaves its picture at the size that the tab settles to, the open
// tab's a fifth larger: the swell and the tab's own growth do not undo each other.
TEST_F(ShellViewsTest, APrizeLandingOnATabAsItOpensOrClosesLeavesItsPictureAtItsSize) {
    const auto tab = Kit::View<TabMainButton>(Root, TabButtonType::Stories, Sprite("emoji/books"), "tabs.stories");
    const auto width = [&] { return tab->Icon()->Self().WorldRect().Width(); };
    Loop::Run(0.1f);
    const float closed = width();
    for (const auto& [state, scale] : {std::pair{TabButtonState::Pressed, 1.2f}, {TabButtonState::NotPressed, 1.f}}) {
        tab->SetState(state);
        Loop::Run(0.15f);
        tab->TakeIn();
        Loop::Run(1);
        EXPECT_NEAR(width(), closed * scale, 0.01f) << (state == TabButtonState::Pressed ? "open" : "closed");
    }
}

// The calendar tab's page writes every month's short name at the look's smallest text within its red band, with room
// to spare at the band's round ends, in every language: "Janv." used to run from one end of it to the other.
TEST_F(ShellViewsTest, TheCalendarTabWritesEveryMonthWithinItsBand) {
    const auto tab = Kit::View<TabMainButton>(Root, TabButtonType::Calendar, Sprite("ui/calendar_page"), "tabs.daily");
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const char* month :
             {"calendar.jan", "calendar.feb", "calendar.mar", "calendar.apr", "calendar.may_short", "calendar.jun",
              "calendar.jul", "calendar.aug", "calendar.sep", "calendar.oct", "calendar.nov", "calendar.dec"}) {
            tab->ShowDate(month, 31);
            const Handle<Node> name = tab->Self().Find("Month");
            ASSERT_TRUE(name);
            const Handle<Label> label = name->Get<Label>();
            const Handle<Node> page = name->Parent();
            Layout::Refresh(*Root);
            EXPECT_GE(label->FittedFontSize(), Theme::LeastTextSize - 0.5f) << month << " in " << language;
            EXPECT_LE(label->PreferredWidth(), page->Width() * 0.9f) << month << " in " << language;
        }
    }
    Localization::SetLanguage("English");
}

// Every button of the settings shows its word at the look's smallest text or larger in every language: a long one
// would take more of its row than the short word beside it, but the help and privacy buttons stand one width in each.
TEST_F(ShellViewsTest, TheSettingsButtonsWordsReadInEveryLanguage) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto settings = Kit::View<SettingsView>(root);
        settings->ToggleGdpr(true);
        settings->ToggleTerms(false);
        settings->Enable();
        // The privacy options are shown beside the consent only where the consent's rules ask for them.
        for (const bool privacyOptions : {false, true}) {
            settings->ToggleCMP(privacyOptions);
            for (const std::string& language : Localization::Languages()) {
                Localization::SetLanguage(language);
                Loop::Frame();
                settings->Rebuild();
                for (const Handle<Kit::PushButton>& button : settings->Self().GetAllInChildren<Kit::PushButton>()) {
                    const Handle<Label> caption = button->Caption;
                    if (!button->Self().ActiveInHierarchy() || !caption || caption->Text().empty()) continue;
                    EXPECT_GE(caption->FittedFontSize(), Theme::LeastTextSize - 0.01f)
                        << language << " " << caption->Text();
                    EXPECT_TRUE(caption->FitsItsRect()) << language << " " << caption->Text();
                }
                EXPECT_NEAR(settings->Self().Find("Support")->Width(), settings->Self().Find("Consent")->Width(), 1)
                    << language;
            }
        }
        Localization::SetLanguage("English");
        settings->Self().Destroy();
    });
}

}  // namespace

}  // namespace Code
