#include <gmock/gmock.h>

#include "playerdata/player_data_controller.h"
#include "support/ui_test.h"
#include "ui/bars/top_panel_view.h"
#include "ui/popups/meta_game_input_blocker.h"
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

}  // namespace

}  // namespace Code
