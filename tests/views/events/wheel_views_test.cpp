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

}  // namespace
}  // namespace Code
