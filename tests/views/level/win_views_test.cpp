#include "engine/ui/inspector.h"
#include "shop/offers/offers_container_view.h"
#include "support/ui_test.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"
#include "views/level/win/win_screen_rewards_panel_view.h"

namespace Code {
namespace {

using WinViewsTest = UiTest;

// The picture takes the content's width; the columns of widgets stand at its edges, or on a wide window at the
// column's, clear of a wide picture, and never beyond the column.
TEST_F(WinViewsTest, TheSideColumnsStandAtTheContentsEdgesAndNeverBeyondTheColumn) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto win = Kit::View<GameplayWinView>(root);
        win->Self().Stretch();
        Loop::Frame();
        Loop::Frame();
        Layout::Refresh(*root);

        const float unit = root->WorldRect().Width() / root->Width();
        const Rect left = win->WinScreenEventButtons->Self().WorldRect();
        const Rect right = win->WinScreenOffersParent->Self().WorldRect();
        const bool wide = root->Width() >= Theme::ColumnWidth + 2 * Theme::Margin;
        const float edge = (wide ? Theme::ColumnWidth : Theme::ContentWidth) / 2 * unit;
        EXPECT_NEAR(left.Min.x, window.x / 2 - edge, 1);
        EXPECT_NEAR(right.Max().x, window.x / 2 + edge, 1);
    });
}

}  // namespace
}  // namespace Code
