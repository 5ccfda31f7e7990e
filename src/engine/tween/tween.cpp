/*
 * Passes calls on a tween handle on to the timeline behind it. The handle keeps only a weak
 * reference; Lock turns it into a live timeline, or null once that has ended, so a stale handle
 * changes nothing. Settings go through Edit, which hands the handle back for chaining. Steps and
 * cues pass through AddStep, which refuses a timeline that is nested already.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <stdexcept>

#include "engine/tween/animation_curve.h"
#include "engine/tween/timeline.h"

namespace Engine {
namespace {

// Reached only through a live handle, so a plain tween throws here, while the same call on an
// ended one does nothing.
SequenceTimeline& AsSequence(Timeline& timeline) {
    auto* sequence = dynamic_cast<SequenceTimeline*>(&timeline);
    if (!sequence) throw std::logic_error("Only a sequence takes steps");
    return *sequence;
}

void AddStep(Timeline& sequence, double start, std::shared_ptr<Timeline> step) {
    if (!step) return;
    if (step->IsNested || step.get() == &sequence) throw std::logic_error("A tween can be a step of only one sequence");
    // A negative or NaN start fails the comparison and becomes 0.
    AsSequence(sequence).Insert(start > 0 ? start : 0, std::move(step));
}

void AddCallback(Timeline::Callbacks& callbacks, Owner& owner, Action<>& callback) {
    if (callback) callbacks.push_back({owner, std::move(callback)});
}

// A cue is a step of zero length whose completion is the callback. It is never put among the
// running tweens, so only the sequence drives it.
void AddCue(Timeline& sequence, double start, Action<>& callback) {
    Owner owner = sequence.Target();
    auto cue = std::make_shared<Timeline>(owner, 0);
    cue->IsCue = true;
    AddCallback(cue->Hooked().OnComplete, owner, callback);
    AddStep(sequence, start, std::move(cue));
}

}  // namespace

std::shared_ptr<Timeline> Tween::Lock() const {
    auto timeline = _timeline.lock();
    // An ended timeline stays in memory until the list of running ones is cleared, so its
    // existence alone is not enough.
    return timeline && timeline->IsActive() ? timeline : nullptr;
}

Tween Tween::Edit(auto change) const {
    if (const auto timeline = Lock()) change(*timeline);
    return *this;
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::operator==(const Tween& other) const {
    // Compares ownership and not locked pointers, so two handles to one ended timeline stay equal,
    // and both differ from a handle that was never set.
    return !_timeline.owner_before(other._timeline) && !other._timeline.owner_before(_timeline);
}

float Tween::Duration() const {
    const auto timeline = Lock();
    return timeline ? static_cast<float>(timeline->Length()) : 0;
}

float Tween::Elapsed() const {
    const auto timeline = Lock();
    return timeline ? static_cast<float>(timeline->Time()) : 0;
}

float Tween::TimeScale() const {
    const auto timeline = Lock();
    return timeline ? timeline->TimeScale : 1;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return Edit([&](Timeline& timeline) { timeline.SetEase(ease, overshoot); });
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    if (curve.Keys.IsEmpty()) return *this;
    const float end = curve.Keys.Last().Time;
    // Progress is stretched to the time of the last key: with keys up to 2, a t of 0.5 reads the
    // curve at 1.
    return SetEase([curve, end](float t) { return curve.Evaluate(t * end); });
}

Tween Tween::SetEase(Function<float(float)> curve) const {
    return Edit([&](Timeline& timeline) { timeline.SetCurve(std::move(curve)); });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](Timeline& timeline) { timeline.Delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit([&](Timeline& timeline) {
        // Zero becomes one pass, while a negative count such as Endless goes through unchanged.
        timeline.Loops = count == 0 ? 1 : count;
        timeline.Looping = type;
    });
}

Tween Tween::SetRelative(bool isRelative) const {
    return Edit([&](Timeline& timeline) { timeline.IsRelative = isRelative; });
}

Tween Tween::SetLink(Owner owner) const {
    return Edit([&](Timeline& timeline) { timeline.Hooked().Links.push_back(owner); });
}

Tween Tween::SetTimeScale(float scale) const {
    return Edit([&](Timeline& timeline) { timeline.TimeScale = scale; });
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return Edit([&](Timeline& timeline) { timeline.IsUnscaled = isUnscaled; });
}

Tween Tween::SetManual() const {
    return Edit([](Timeline& timeline) { timeline.IsManual = true; });
}

void Tween::Advance(float seconds) const {
    // A step takes its time from its sequence, so advancing it from here would put the two out of
    // line.
    if (const auto timeline = Lock(); timeline && !timeline->IsNested) timeline->Advance(seconds);
}

Tween Tween::OnUpdate(Owner owner, Action<> callback) const {
    return Edit([&](Timeline& timeline) { AddCallback(timeline.Hooked().OnUpdate, owner, callback); });
}

Tween Tween::OnLoop(Owner owner, Action<> callback) const {
    return Edit([&](Timeline& timeline) { AddCallback(timeline.Hooked().OnLoop, owner, callback); });
}

Tween Tween::OnComplete(Owner owner, Action<> callback) const {
    return Edit([&](Timeline& timeline) { AddCallback(timeline.Hooked().OnComplete, owner, callback); });
}

Tween Tween::Append(const Tween& step) const {
    return Edit([&](Timeline& sequence) { AddStep(sequence, sequence.Duration(), step.Lock()); });
}

Tween Tween::Join(const Tween& step) const {
    // The last start is read before AddStep looks at the step, so on a plain tween this throws
    // even for an empty step, where Append does not.
    return Edit([&](Timeline& sequence) { AddStep(sequence, AsSequence(sequence).LastStart(), step.Lock()); });
}

Tween Tween::Insert(float at, const Tween& step) const {
    return Edit([&](Timeline& sequence) { AddStep(sequence, at, step.Lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return Edit([&](Timeline& sequence) { AsSequence(sequence).Extend(seconds); });
}

Tween Tween::AppendCallback(Action<> callback) const {
    return Edit([&](Timeline& sequence) { AddCue(sequence, sequence.Duration(), callback); });
}

Tween Tween::InsertCallback(float at, Action<> callback) const {
    return Edit([&](Timeline& sequence) { AddCue(sequence, at, callback); });
}

void Tween::Complete(bool withCallbacks) const {
    const auto timeline = Lock();
    if (!timeline || std::isinf(timeline->Length())) return;
    timeline->Seek(timeline->Length(), withCallbacks ? Timeline::Cues::Run : Timeline::Cues::Skip);
}

void Tween::Kill(bool complete) const {
    // A completion callback may overwrite this handle, so it is read only once.
    const auto timeline = Lock();
    if (!timeline) return;
    // An endless tween is left as it is by Complete, yet the Kill below still ends it.
    if (complete) Complete();
    timeline->Kill();
}

Promise<> Tween::ToPromise() const {
    const auto timeline = Lock();
    if (!timeline || timeline->IsFinished()) return Promise<>::Resolved();
    Promise<> promise = Promise<>::Pending();
    timeline->Hooked().OnComplete.push_back({nullptr, [promise] { promise.Resolve(); }});
    return promise;
}

Promise<> Tween::WhenEnded() const {
    const Promise<> promise = ToPromise();
    // The same promise waits in two places: OnComplete resolves it at the end, and DropEnded does
    // so for a tween that was cut short.
    if (const auto timeline = Lock()) timeline->Hooked().OnEnded.push_back(promise);
    return promise;
}

}  // namespace Engine
