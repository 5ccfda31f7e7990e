#include "engine/ui/canvas.h"
#include "support/ui_test.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/in_game_overlay_top_panel_view.h"

namespace Code {
namespace {

using HudViewsTest = UiTest;

TEST_F(HudViewsTest, TheButtonsBesideTheBoardLineUpWithTheRowsBetweenThemAtAnyWidth) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto bars = Kit::View<GameplayBarsView>(root);
        // The overlay sorts itself above the level through a canvas of its own, which its scene gives it.
        Node& overlay = Node::Build("Overlay", *root, [](Node& fresh) {
            fresh.Add<Canvas>();
            fresh.Add<InGameOverlayTopPanelView>().Build();
        });
        // Their scene stretches them over the screen.
        bars->Self().Stretch();
        overlay.Stretch();
        Engine::Loop::Frame();
        Layout::Refresh(*root);
        const Rect row = bars->Self().Find("TopRow")->WorldRect();
        EXPECT_LT(row.Width(), window.x - 1) << "the window is wider than the rows at 3:4";
        EXPECT_NEAR(bars->Self().Find("Exit")->WorldRect().Min.x, row.Min.x, 1) << window.x;
        EXPECT_NEAR(overlay.Find("Settings")->WorldRect().Max().x, row.Max().x, 1) << window.x;
    });
}

}  // namespace
}  // namespace Code
