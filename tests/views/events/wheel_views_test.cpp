#include "engine/ui/image.h"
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

// The count on the progress bar reads against what is drawn behind it, the violet fill or the pale track, at either
// end of the bar's travel.
TEST_F(WheelViewsTest, TheCountOnTheBarReadsOnItsGround) {
    WheelView& wheel = Template<WheelView>::Default().Instantiate(Root);
    wheel.Enable();
    wheel.Show();
    for (const int won : {1, 4}) {
        SCOPED_TRACE(won);
        wheel.SetProgress(won, 5);
        Loop::Run(1);
        const List<Handle<Graphic>> drawn = wheel.Self().Find("Progress")->GetAllInChildren<Graphic>();
        const std::string count = std::to_string(won) + "/5";
        const auto text = std::find_if(drawn.begin(), drawn.end(), [&](const Handle<Graphic>& graphic) {
            const auto label = graphic->Self().Get<Label>();
            return label && label->Text() == count && label->Self().ActiveInHierarchy();
        });
        ASSERT_NE(text, drawn.end());
        const Vector2 middle = (*text)->Self().WorldRect().Center();
        // The last picture drawn before the words under their middle, as far as its fill has reached.
        Color ground = Color::Clear();
        for (auto under = drawn.begin(); under != text; ++under) {
            const auto image = (*under)->Self().Get<Image>();
            if (!image || !image->Self().ActiveInHierarchy() || image->Color.A < 0.5f) continue;
            const Rect rect = image->Self().WorldRect();
            const float reach =
                image->FillMethod == FillMethod::Horizontal ? rect.Width() * image->FillAmount : rect.Width();
            if (rect.Contains(middle) && middle.x <= rect.Min.x + reach) ground = image->Color;
        }
        ASSERT_GT(ground.A, 0);
        EXPECT_GE(ContrastRatio((*text)->Color, ground), 4.5f);
    }
}

}  // namespace
}  // namespace Code
