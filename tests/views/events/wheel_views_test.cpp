#include "support/ui_test.h"
#include "views/events/wheel/wheel_view.h"

namespace Code {
namespace {

using WheelViewsTest = UiTest;

TEST_F(WheelViewsTest, ThePointerKeepsClearOfTheTextAbove) {
    WheelView& wheel = Template<WheelView>::Default().Instantiate(Root);
    wheel.Self()
        .Find("Description")
        ->Get<Label>()
        ->SetText("Win new levels to fill the wheel, then spin it for a prize");
    wheel.Enable();
    wheel.Show();
    Loop::Run(1);
    const Rect pointer = wheel.Self().Find("Pointer")->WorldRect();
    const Rect text = wheel.Self().Find("Description")->WorldRect();
    EXPECT_GT(text.Height(), 0);
    EXPECT_LE(pointer.Max().y, text.Min.y);
}

// The rewards ride round with the wheel, but none of them ever reads upside down.
TEST_F(WheelViewsTest, EverySectorsRewardStaysUprightWhileTheWheelTurns) {
    WheelView& wheel = Template<WheelView>::Default().Instantiate(Root);
    wheel.Enable();
    wheel.Show();
    Loop::Run(1);
    const Vector2 hub = wheel.WheelRect->WorldRect().Center();
    for (const float turned : {0.f, 100.f, 180.f, 337.f}) {
        SCOPED_TRACE(turned);
        wheel.WheelRect->SetLocalRotation(-turned);
        Loop::Frame();
        for (const auto& item : wheel.RewardItems) EXPECT_NEAR(item->Self().Rotation(), 0, 0.01f);
        // The first sector goes round all the same: half a turn takes it from above the hub to below it.
        const float height = wheel.RewardItems[0]->Self().WorldRect().Center().y - hub.y;
        if (turned == 0) EXPECT_GT(height, 0);
        if (turned == 180) EXPECT_LT(height, 0);
    }
}

}  // namespace
}  // namespace Code
