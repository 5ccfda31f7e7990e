/*
 * Gives local services a common folder, simulated delays and a failure switch. Two shared flags
 * steer the promises: one picks the delay, the other makes RoundTrip throw.
 */
#include "platform/stand_in.h"

#include <stdexcept>

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "platform/data_folder.h"

namespace Platform::StandIn {

namespace {

constexpr int LatencyFrames = 3;

Engine::Static<bool> failing;
Engine::Static<bool> atOnce;

}  // namespace

Path File(const Path& name) {
    return DataFolder::Root() / "services" / name;
}

Engine::Promise<> Latency() {
    return *atOnce ? Engine::Promise<>::Resolved() : Engine::DelayFrames(LatencyFrames);
}

Engine::Promise<> Callback() {
    return *atOnce ? Engine::NextFrame() : Engine::DelayFrames(LatencyFrames);
}

Engine::Promise<> RoundTrip() {
    co_await Latency();
    // Checked after the wait, so a switch flipped during those frames still decides the outcome.
    if (IsFailing()) throw std::runtime_error("No connection");
}

void AnswerAtOnce(bool value) {
    *atOnce = value;
}

bool IsFailing() {
    return *failing;
}

void SetFailing(bool value) {
    *failing = value;
}

}  // namespace Platform::StandIn
