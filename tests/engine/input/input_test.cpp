/*
 * Reports fingers to Input between frames and reads back the touches that each frame shows,
 * written by PhasesOver as one word a frame.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

using namespace Engine;

namespace {

/// One word for each frame: a letter for each touch's phase, or a dash.
std::string PhasesOver(int frames) {
    std::string phases;
    for (; frames > 0; --frames) {
        Loop::Frame();
        // The letters stand in the numeric order of the phases, which index them.
        for (const Touch& touch : Input::Touches()) phases += "BMSEC"[static_cast<int>(touch.Phase)];
        phases += Input::TouchCount() == 0 ? "- " : " ";
    }
    return phases;
}

}  // namespace

using InputTest = EngineTest;

TEST_F(InputTest, TapsWithinOneFrameAreSeenOneAfterTheOther) {
    for (const float x : {10, 20}) {
        Input::ReportFingerDown(0, {x, 0});
        Input::ReportFingerUp(0, {x, 0});
    }
    // The second tap waits until the first has ended and an empty frame has passed.
    EXPECT_EQ(PhasesOver(6), "B E - B E - ");
}

TEST_F(InputTest, MovesAddUpAndLostFingersAreCancelled) {
    Input::ReportFingerDown(7, {0, 0});
    Input::ReportFingerDown(3, {50, 0});
    Input::ReportFingerMove(7, {5, 0});
    Input::ReportFingerMove(7, {9, 2});
    EXPECT_EQ(PhasesOver(2), "BB MS ");
    // Both moves count, from (0, 0) to (9, 2).
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(9, 2));

    Input::ReportFingersLost();
    Input::ReportFingerUp(7, {9, 2});
    EXPECT_EQ(PhasesOver(2), "CC - ");
}
