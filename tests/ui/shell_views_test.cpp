#include <gmock/gmock.h>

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

}  // namespace

}  // namespace Code
