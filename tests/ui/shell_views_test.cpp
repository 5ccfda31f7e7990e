#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "playerdata/player_data_controller.h"
#include "shop/bank/bank_bundle_view.h"
#include "shop/bank/bank_item_view.h"
#include "support/ui_test.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/top_panel_view.h"
#include "ui/settings/settings_view.h"
#include "ui/splash/splash_view.h"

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

// The bank's news on the coins counter is a small dot on the pill's corner, as the tabs' news is, and the amount
// takes the room that the plus leaves.
TEST_F(ShellViewsTest, TheCoinsCountersNewsIsADotOnItsCorner) {
    const Handle<TopPanelView> bar = Kit::View<TopPanelView>(Root);
    bar->ToggleCanvasGroup(true);
    const Handle<CoinsBarView> coins = bar->CoinsView;
    coins->SetCoins("1,240");
    Layout::Refresh(bar->Self());
    const auto shown = [&] {
        List<Handle<Image>> images;
        for (const Handle<Image>& image : coins->Self().GetAllInChildren<Image>()) {
            if (image->Self().ActiveInHierarchy()) images.Add(image);
        }
        return images;
    };
    const List<Handle<Image>> quiet = shown();

    coins->SetActiveNotify(true);
    Layout::Refresh(bar->Self());
    List<Handle<Image>> added;
    for (const Handle<Image>& image : shown()) {
        if (!quiet.Contains(image)) added.Add(image);
    }
    ASSERT_EQ(added.Count(), 1) << "one mark and nothing in it";
    const Rect pill = coins->Self().WorldRect(), dot = added[0]->Self().WorldRect();
    const float unit = pill.Height() / 100;
    EXPECT_LE(dot.Width(), 48 * unit) << "small";
    EXPECT_LT((dot.Center() - Vector2(pill.Max().x, pill.Max().y)).length(), 40 * unit) << "on the top right corner";
    for (const Handle<Label>& label : coins->Self().GetAllInChildren<Label>()) {
        if (label->Self().ActiveInHierarchy()) EXPECT_NE(label->Text(), "!");
    }
}

// What looks like a button shows a face a touch tall and wide above its lip, on every window: the settings' buttons and
// their way out, and the price on each of the bank's cards, though the whole card takes the tap.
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
            for (const auto& plate : view->Self().GetAllInChildren<Kit::Plate>()) {
                if (plate->Self().Name == "Price") faces.Add(plate->Face);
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

// An event window's title keeps a gap from the info button at the end of its line: a long one shrinks inside its line
// instead.
TEST_F(ShellViewsTest, AnEventWindowsTitleKeepsClearOfItsInfoButton) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const float unit = root->WorldRect().Height() / root->Height();
        int measured = 0;
        for (const std::string& key : Templates::Keys()) {
            Node& view = Templates::Instantiate(key, root, false);
            Layout::Refresh(view);
            const Handle<Node> header = view.Find("Header");
            const Handle<Node> info = header ? header->Find("Info") : nullptr;
            const Handle<Label> title = header ? header->GetInChildren<Label>() : nullptr;
            if (info && title) {
                ++measured;
                const Rect line = title->Self().WorldRect(), button = info->WorldRect();
                EXPECT_GE(button.Min.x - line.Max().x, Theme::Gap * unit - 0.5f) << key;
            }
            view.Destroy();
        }
        EXPECT_GT(measured, 3);
    });
}

}  // namespace

}  // namespace Code
