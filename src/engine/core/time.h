#pragma once

#include <string>

#include "engine/core/promise.h"

namespace Engine {

/// Whether something follows the time scale, or runs in real time whatever the game's speed.
enum class TimeMode { Scaled, Unscaled };

/// Frame time, in seconds.
namespace Time {

constexpr float FixedDeltaTime = 0.02f;

float DeltaTime();
float UnscaledDeltaTime();
/// The sum of all frames so far.
float Now();
float UnscaledNow();
int FrameCount();
float Scale();
void SetScale(float scale);

/// For the frame loop: begins a frame, and later resolves the waits that have run out.
void BeginFrame(float seconds);
void ResolveWaits();

}  // namespace Time

/// A wait resolves in a later frame, never at once.
Promise<> Delay(float seconds, TimeMode mode = TimeMode::Scaled);
Promise<> DelayFrames(int frames);
Promise<> NextFrame();
/// Tests the condition once a frame; cancelled with its owner.
Promise<> WaitUntil(const Owner& owner, const Function<bool()>& condition);

/// The device's clocks. The platform sets them to the real ones; tests and the driver move them by hand.
namespace Clock {

struct Reading {
    double UtcSeconds = 0;
    /// Since the device started, sleep included.
    double BootSeconds = 0;
    int TimeZoneOffsetSeconds = 0;
};

/// Without a source the clocks stand where Set() put them, and move with the frames and with Skip().
void SetSource(Function<Reading()> source);
void Set(const Reading& reading);
void Skip(double seconds);

double UtcSeconds();
double BootSeconds();
int TimeZoneOffsetSeconds();

/// Differs from one start of the device to the next; empty when unknown.
const std::string& BootId();
void SetBootId(std::string id);

}  // namespace Clock
}  // namespace Engine
