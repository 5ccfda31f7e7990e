/*
 * Keeps the frame's time, the promises that wait on it and the device's clocks. BeginFrame moves
 * the totals on, and ResolveWaits, called later in the frame, tests the entries that WaitFor has
 * queued for Delay, DelayFrames and WaitUntil. Device time is separate: it comes from a source if
 * one is set, else from a simulated reading that BeginFrame also advances.
 */
#include "engine/core/time.h"

#include "engine/core/static.h"

namespace Engine {
namespace {

/// A longer frame counts as this long for scaled time, so that a stall does not skip whole animations.
constexpr float MaxDeltaTime = 1.0f / 3;

struct FrameTime {
    float Delta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double UnscaledNow = 0;
    int Count = 0;
    float Scale = 1;
};

struct Wait {
    Function<bool()> IsOver;
    Promise<> Done;
    int StartFrame;
};

// The simulated reading moves on even while a source hides it, and counts again once the source is
// set to an empty function.
struct DeviceClock {
    Function<Clock::Reading()> Source;
    Clock::Reading Simulated;
    std::string BootId;

    Clock::Reading Read() const { return Source ? Source() : Simulated; }
};

Static<FrameTime> Frames;
Static<List<Wait>> Waits;
Static<DeviceClock> Device;

Promise<> WaitFor(Function<bool()> isOver) {
    return Waits->Add({std::move(isOver), Promise<>::Pending(), Frames->Count}).Done;
}

}  // namespace

namespace Time {

float DeltaTime() {
    return Frames->Delta;
}

float UnscaledDeltaTime() {
    return Frames->UnscaledDelta;
}

float Now() {
    return static_cast<float>(Frames->Now);
}

float UnscaledNow() {
    return static_cast<float>(Frames->UnscaledNow);
}

int FrameCount() {
    return Frames->Count;
}

float Scale() {
    return Frames->Scale;
}

void SetScale(float scale) {
    Frames->Scale = std::max(scale, 0.0f);
}

void BeginFrame(float seconds) {
    Frames->UnscaledDelta = seconds;
    // The cap comes before the scale: a frame of 2 seconds at scale 0.5 gives 1/6.
    Frames->Delta = std::min(seconds, MaxDeltaTime) * Frames->Scale;
    Frames->UnscaledNow += seconds;
    Frames->Now += Frames->Delta;
    ++Frames->Count;
    Clock::Skip(seconds);
}

void ResolveWaits() {
    // Each is copied, since resolving it may add further waits.
    for (const Wait wait : *Waits) {  // NOLINT(performance-for-range-copy)
        try {
            // A wait made during this loop carries the current frame's count, so it is passed over
            // until a later frame. IsPending comes before IsOver, so the condition of a settled
            // wait is not called.
            if (wait.StartFrame != Frames->Count && wait.Done.IsPending() && wait.IsOver()) wait.Done.Resolve();
        } catch (...) {
            wait.Done.Reject(Error::Current());
        }
    }
    Waits->RemoveAll([](const Wait& wait) { return !wait.Done.IsPending(); });
}

}  // namespace Time

Promise<> Delay(float seconds, TimeMode mode) {
    // Fifty frames of 0.02f add up to slightly less than 1, so without this Delay(1) would take a
    // frame more.
    constexpr double Tolerance = 1e-5;
    const auto clock = mode == TimeMode::Scaled ? &FrameTime::Now : &FrameTime::UnscaledNow;
    return WaitFor([clock, end = *Frames.*clock + seconds - Tolerance] { return *Frames.*clock >= end; });
}

Promise<> DelayFrames(int frames) {
    return WaitFor([end = Frames->Count + frames] { return Frames->Count >= end; });
}

Promise<> NextFrame() {
    return DelayFrames(1);
}

Promise<> WaitUntil(const Owner& owner, const Function<bool()>& condition) {
    // The owner is tested first, so the condition does not run once its owner is gone, and the
    // wait counts as over.
    return WaitFor([owner, condition] { return !owner.IsAlive() || condition(); }).While(owner);
}

namespace Clock {

void SetSource(Function<Reading()> source) {
    Device->Source = std::move(source);
}

void Set(const Reading& reading) {
    Device->Simulated = reading;
}

void Skip(double seconds) {
    Device->Simulated.UtcSeconds += seconds;
    Device->Simulated.BootSeconds += seconds;
}

double UtcSeconds() {
    return Device->Read().UtcSeconds;
}

double BootSeconds() {
    return Device->Read().BootSeconds;
}

int TimeZoneOffsetSeconds() {
    return Device->Read().TimeZoneOffsetSeconds;
}

const std::string& BootId() {
    return Device->BootId;
}

void SetBootId(std::string id) {
    Device->BootId = std::move(id);
}

}  // namespace Clock
}  // namespace Engine
