#include "shop/offers/offers_container_view.h"
#include "support/ui_test.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/widget_column_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"

namespace Code {
namespace {

using WinViewsTest = UiTest;

// The picture takes the content's width; the columns of widgets beside it move out of its way where there is room.
TEST_F(WinViewsTest, TheSideColumnsStandBesideTheContentWhereTheWindowHasRoomAndInsideItsMarginsAlways) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto win = Kit::View<GameplayWinView>(root);
        win->Self().Stretch();
        Loop::Frame();
        Loop::Frame();
        Layout::Refresh(*root);

        const float unit = root->WorldRect().Width() / root->Width();
        const Rect left = win->WinScreenEventButtons->Self().WorldRect();
        const Rect right = win->WinScreenOffersParent->Self().WorldRect();
        EXPECT_GE(left.Min.x, Theme::Margin * unit - 1);
        EXPECT_LE(right.Max().x, window.x - Theme::Margin * unit + 1);
        const float content = Theme::ContentWidth / 2 * unit;
        if (root->Width() >= Theme::ContentWidth + 2 * (WidgetColumnView::WidgetSize + Theme::Gap + Theme::Margin)) {
            EXPECT_LE(left.Max().x, window.x / 2 - content);
            EXPECT_GE(right.Min.x, window.x / 2 + content);
        } else {
            EXPECT_NEAR(left.Min.x, window.x / 2 - content, 1);
        }
    });
}

}  // namespace
}  // namespace Code
