/*
 * Turns input reported at any moment into a state that holds still for a frame. Reports wait in a
 * queue, and `BeginFrame` drops lifted touches, resets the rest to stationary, and applies reports
 * in order until one has to wait. That one and all behind it stay for the next frame, so order
 * holds across fingers too. Wheel steps add up between frames and are swapped in whole.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/static.h"

namespace Engine::Input {

namespace {

struct Report {
    int FingerId;
    Vector2 Position;
    TouchPhase Phase;
};

struct Buttons {
    float Wheel = 0;
    bool Back = false;
};

struct State {
    std::vector<Report> Reports;
    std::vector<Touch> Touches;
    Buttons Reported;
    Buttons Current;
    Vector2 Pointer{0, 0};
    bool HadLift = false;
};

Static<State> state;

void Move(Touch& touch, const Report& report) {
    // Adds up, as one frame may apply several moves: from 0 to 3 and then to 5 gives a delta of 5.
    touch.DeltaPosition += report.Position - touch.Position;
    touch.Position = report.Position;
}

/// False when the report has to wait for a later frame, so that the game sees each phase of each touch, and a frame
/// without the finger between two taps.
bool Apply(const Report& report) {
    const auto touch = std::ranges::find(state->Touches, report.FingerId, &Touch::FingerId);
    if (touch == state->Touches.end()) {
        // A move or lift of a finger that is not down is dropped by calling it applied; otherwise
        // it would block the queue for good.
        if (report.Phase != TouchPhase::Began) return true;
        if (!state->HadLift) state->Touches.push_back({report.FingerId, report.Position, {0, 0}, TouchPhase::Began});
        return !state->HadLift;
    }
    // A down and an up reported together show as `Began` in one frame and `Ended` in the next. The
    // touch is erased in the third, where `HadLift` holds back a second tap until the fourth.
    if (touch->Phase == TouchPhase::Began || touch->IsLifted()) return false;
    if (report.Phase != TouchPhase::Canceled) Move(*touch, report);
    // A second down of a finger already on the screen counts as a move.
    touch->Phase = report.Phase == TouchPhase::Began ? TouchPhase::Moved : report.Phase;
    return true;
}

}  // namespace

std::span<const Touch> Touches() {
    return state->Touches;
}

int TouchCount() {
    return static_cast<int>(state->Touches.size());
}

Touch GetTouch(int index) {
    return state->Touches.at(static_cast<std::size_t>(index));
}

Vector2 PointerPosition() {
    return state->Pointer;
}

float WheelDelta() {
    return state->Current.Wheel;
}

bool BackPressed() {
    return state->Current.Back;
}

void ReportFingerDown(int fingerId, Vector2 position) {
    state->Reports.push_back({fingerId, position, TouchPhase::Began});
}

void ReportFingerMove(int fingerId, Vector2 position) {
    state->Reports.push_back({fingerId, position, TouchPhase::Moved});
}

void ReportFingerUp(int fingerId, Vector2 position) {
    state->Reports.push_back({fingerId, position, TouchPhase::Ended});
}

void ReportFingersLost() {
    // Waiting reports are discarded first, so a finger whose down was still queued never appears.
    state->Reports.clear();
    for (const Touch& touch : state->Touches)
        state->Reports.push_back({touch.FingerId, touch.Position, TouchPhase::Canceled});
}

void ReportWheel(Vector2 position, float steps) {
    state->Pointer = position;
    state->Reported.Wheel += steps;
}

void ReportBack() {
    state->Reported.Back = true;
}

void BeginFrame() {
    state->Current = std::exchange(state->Reported, {});
    state->HadLift = std::erase_if(state->Touches, [](const Touch& touch) { return touch.IsLifted(); }) > 0;
    for (Touch& touch : state->Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = {0, 0};
    }
    auto report = state->Reports.begin();
    while (report != state->Reports.end() && Apply(*report)) ++report;
    state->Reports.erase(state->Reports.begin(), report);
    if (!state->Touches.empty()) state->Pointer = state->Touches.front().Position;
}

}  // namespace Engine::Input
