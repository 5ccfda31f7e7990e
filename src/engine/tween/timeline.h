#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

// What a `Tween` points at: a stretch of time with a delay, loops and callbacks. On its own it is a plain wait.
// Callbacks may kill it at any moment, so whoever calls in holds a shared pointer for the length of the call.
class Timeline {
public:
    struct Callback {
        Engine::Owner Owner;
        Action<> Run;
    };
    using Callbacks = std::vector<Callback>;

    // Whether moving forward runs the callbacks placed in a sequence.
    enum class Cues { Run, Skip };

    Timeline(Owner target, double duration);
    virtual ~Timeline() = default;

    const Owner& Target() const { return _target; }
    bool IsActive() const;
    bool IsFinished() const { return _isFinished; }
    double Time() const { return _time; }
    double Duration() const { return _duration; }
    // With the delay and all loops; infinite when endless.
    double Length() const;

    void Advance(float seconds);
    void Seek(double time, Cues cues);
    void SeekBack(double time);
    // Back to before the start, keeping the start values that were read.
    void Rewind();
    virtual void Kill() { _isKilled = true; }

    /// What only some timelines are given: the owners they also die with, callbacks, and those waiting for the end.
    struct Hooks {
        std::vector<Owner> Links;
        Callbacks OnUpdate, OnLoop, OnComplete;
        // Settled once it leaves the running tweens, however it ended.
        std::vector<Promise<>> OnEnded;
    };
    /// Made on first use.
    Hooks& Hooked();
    bool HasHooks() const { return _hooks != nullptr; }

    /// A curve of its own, in place of any ease.
    void SetCurve(Function<float(float)> curve);
    /// An ease by name, in place of any curve: most tweens are eased so, and it is kept here rather than in a function
    /// apart, which a frame would have to fetch from elsewhere in the memory.
    void SetEase(Ease ease, float overshoot);
    bool IsEased() const { return _curve || _ease; }
    /// How far along its way a timeline is at a share `t` of its time: `t` itself, unless it is eased.
    float Eased(float t) const;

    // A frame reads nearly every field from here on of each running timeline, and the painter of one that drives a
    // value: together they take two lines of memory or so. The hooks, which most timelines are never given, lie apart.
    double Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    float TimeScale = 1;
    bool IsRelative = false;
    bool IsUnscaled = false;
    bool IsManual = false;
    bool IsNested = false;
    bool IsCue = false;

protected:
    // `position` is the time within cycle number `cycle`.
    virtual void Show(double /*position*/, int /*cycle*/, Cues) {}
    virtual void ShowStart() {}

    double _duration;

private:
    struct Place {
        int Cycle;
        double Position;
    };

    Place PlaceAt(double time) const;
    bool IsBackward(int cycle) const { return Looping == LoopType::Yoyo && cycle % 2 == 1; }
    void ShowPlace(Place place, Cues cues);
    void NextCycle(Cues cues);
    void Finish(Cues cues);
    void Run(Callbacks Hooks::* list);

    Owner _target;
    double _time = 0;
    int _cycle = 0;
    float _overshoot = DefaultOvershoot;
    std::optional<Ease> _ease;
    bool _isUnderWay = false;
    bool _isFinished = false;
    bool _isKilled = false;
    Function<float(float)> _curve;
    std::unique_ptr<Hooks> _hooks;
};

// Drives one value.
class ValueTimeline : public Timeline {
public:
    ValueTimeline(Owner target, double duration, Tweens::Starter starter);

private:
    void Show(double position, int cycle, Cues cues) override;
    void ShowStart() override;

    Tweens::Painter _paint;
    /// Read once, as the value first moves.
    Tweens::Starter _starter;
};

// Plays other timelines, each from its own moment.
class SequenceTimeline : public Timeline {
public:
    explicit SequenceTimeline(Owner owner) : Timeline(owner, 0) {}

    double LastStart() const { return _lastStart; }
    void Insert(double start, std::shared_ptr<Timeline> step);
    void Extend(double seconds);
    void Kill() override;

private:
    struct Step {
        double Start;
        double End;
        std::shared_ptr<Timeline> Played;
    };

    void Show(double position, int cycle, Cues cues) override;
    void ShowStart() override;
    void PlayForward(double position, Cues cues);
    void PlayBackward(double position);

    std::vector<Step> _steps;  // by start, then by the order in which they were added
    /// How many of the first steps have finished: playing forward passes them by without reading them, as a chain of
    /// many cues would otherwise read each of them again in every frame.
    std::size_t _finished = 0;
    double _lastStart = 0;
    double _position = 0;
};

}  // namespace Engine
