#include <gtest/gtest.h>

#include "support/ui_test.h"
#include "views/events/event_decorations.h"
#include "views/events/roadmap_button.h"

namespace Code {
namespace {

using EventWidgetsTest = UiTest;

// A stop of a roadmap answers a tap only while it is the one to play; the others only sound.
TEST_F(EventWidgetsTest, ARoadmapStopAnswersOnlyWhileCurrent) {
    auto& stop = Template<RoadmapButton>::Default().Instantiate(Root);
    stop.Setup(4);
    List<int> clicked;
    stop.OnClick.Connect(&stop, [&clicked](int index) { clicked.Add(index); });
    for (const auto state :
         {RoadmapButtonActiveState::Locked, RoadmapButtonActiveState::Completed, RoadmapButtonActiveState::Current}) {
        stop.SetState(state, false);
        Layout::Refresh(*Root);
        Tap(stop.Self());
    }
    EXPECT_EQ(clicked, List<int>{4});
    EXPECT_THROW(stop.SetState(static_cast<RoadmapButtonActiveState>(3), false), std::out_of_range);
    stop.Self().Destroy();
}

// A fill that changes ends in a punch of the stop; one that stays, or the first one, only fills.
TEST_F(EventWidgetsTest, ARoadmapStopPunchesOnlyWhenItsFillChanges) {
    auto& stop = Template<RoadmapButton>::Default().Instantiate(Root);
    stop.SetState(RoadmapButtonActiveState::Current, false);
    EXPECT_FLOAT_EQ(stop.SetProgress(0.5f, true).Duration(), 0.5f);
    Loop::Run(0.6f);
    EXPECT_FLOAT_EQ(stop.SetProgress(0.5f, false).Duration(), 0.5f);
    Loop::Run(0.6f);
    EXPECT_FLOAT_EQ(stop.SetProgress(0.8f, false).Duration(), 0.5f + 0.35f);
    stop.Self().Destroy();
}

// The shine sweeps from its start to its end, waits, and starts again from its start.
TEST_F(EventWidgetsTest, AGlowSweepsAgainAndAgainFromItsStart) {
    const Handle<GlowView> glow = Kit::View<GlowView>(Root);
    glow->StartGlow();
    const auto x = [glow] { return glow->GlowRect->AnchoredPosition().x; };
    EXPECT_FLOAT_EQ(x(), glow->StartX);
    Loop::Run(glow->Duration + 0.05f);
    EXPECT_FLOAT_EQ(x(), glow->EndX);
    Loop::Run(glow->Interval);
    EXPECT_LT(x(), (glow->StartX + glow->EndX) / 2);
    glow->Self().Destroy();
}

}  // namespace
}  // namespace Code
