#include "meta/calendar/calendar_view.h"

#include "engine/text/label.h"
#include "support/ui_test.h"
#include "ui/kit/buttons.h"

namespace Code {
namespace {

using CalendarViewTest = UiTest;

// A month still to download says so on the button and takes no hearts; the day chosen next in a month on the device,
// however the screen came to it, shows the hearts its start takes again.
TEST_F(CalendarViewTest, TheHeartsTagComesBackAfterAMonthToDownload) {
    const auto view = Kit::View<CalendarView>(Root);
    view->Enable();
    view->SetButtonAvailable(true, true, false, true, true);
    const auto tag = [&view] {
        const Handle<Node> play = view->PlayButton()->Self();
        return play->GetAllInChildren<Label>().FindOr(
            [](const Handle<Label>& label) { return label->Self().ActiveInHierarchy() && label->Text() == "-1"; });
    };
    view->SetPlayCost(1);
    view->SetFreeLevelState();
    view->SetPlayButton();
    ASSERT_TRUE(tag());

    view->SetDownloadLevelState();
    view->SetPlayCost(0);
    EXPECT_FALSE(tag());

    // The state's order on a month on the device: the cost, then the price, then the button's words.
    view->SetPlayCost(1);
    view->SetFreeLevelState();
    view->SetPlayButton();
    EXPECT_TRUE(tag());
}

}  // namespace
}  // namespace Code
