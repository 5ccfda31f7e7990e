/*
 * Turns a running time into a cycle and a position within it, and shows that place through the
 * virtual Show and ShowStart. Advance and Seek go forward and run callbacks, while SeekBack and
 * Rewind go back without them. ValueTimeline paints one eased value, and SequenceTimeline passes
 * its position on to nested timelines. Callbacks may kill a timeline midway, so its state is
 * checked again after each step that can run one.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

Timeline::Timeline(Owner target, double duration) : _duration(duration > 0 ? duration : 0), _target(target) {}

Timeline::Hooks& Timeline::Hooked() {
    if (!_hooks) _hooks = std::make_unique<Hooks>();
    return *_hooks;
}

void Timeline::SetCurve(Function<float(float)> curve) {
    _curve = std::move(curve);
    _ease.reset();
}

void Timeline::SetEase(Ease ease, float overshoot) {
    _curve = nullptr;
    _ease = ease;
    _overshoot = overshoot;
}

float Timeline::Eased(float t) const {
    if (_curve) return _curve(t);
    if (!_ease) return t;
    // Ends at exactly 1, free of rounding in the ease.
    return t >= 1 ? 1 : Evaluate(*_ease, t, _overshoot);
}

bool Timeline::IsActive() const {
    return !_isKilled && _target.IsAlive() && (!_hooks || std::ranges::all_of(_hooks->Links, &Owner::IsAlive));
}

double Timeline::Length() const {
    return Loops < 0 ? std::numeric_limits<double>::infinity() : Delay + _duration * Loops;
}

// With a delay of 1, a duration of 2 and 3 loops, time 4.5 is cycle 1 at 1.5. From time 7 on it is
// the end of cycle 2, not the start of another.
Timeline::Place Timeline::PlaceAt(double time) const {
    if (time >= Length()) return {Loops - 1, _duration};
    const double played = time - Delay;
    if (_duration == 0) return {0, 0};
    if (played < _duration) return {0, played};
    // The cap for endless loops keeps the cycle within an int.
    const double cycle = std::min(std::floor(played / _duration), Loops < 0 ? 1e9 : Loops - 1.0);
    return {static_cast<int>(cycle), played - cycle * _duration};
}

void Timeline::Advance(float seconds) {
    const double step = seconds * TimeScale;
    // A step that is not positive still seeks to the present time, so time never runs back here.
    Seek(step > 0 ? _time + step : _time, Cues::Run);
}

void Timeline::Seek(double time, Cues cues) {
    if (_isFinished || !IsActive()) return;
    _time = time;
    if (time < Delay) return;

    // A callback that completes or kills this timeline ends the call it interrupted.
    const auto isInterrupted = [this] { return _isFinished || !IsActive(); };
    _isUnderWay = true;
    const Place place = PlaceAt(time);
    while (_cycle < place.Cycle && !isInterrupted()) NextCycle(cues);
    if (!isInterrupted()) ShowPlace(place, cues);
    if (!isInterrupted()) Run(&Hooks::OnUpdate);
    if (!isInterrupted() && time >= Length()) Finish(cues);
}

void Timeline::SeekBack(double time) {
    if (time < Delay) return Rewind();
    if (!_isUnderWay || !IsActive()) return;
    const Place place = PlaceAt(time);
    _time = time;
    // Set directly, so the cycles passed over run no loop callbacks.
    _cycle = place.Cycle;
    _isFinished = false;
    ShowPlace(place, Cues::Skip);
}

void Timeline::Rewind() {
    // The flag is cleared first, so a second call in a row does nothing.
    if (!std::exchange(_isUnderWay, false) || !IsActive()) return;
    _time = 0;
    _cycle = 0;
    _isFinished = false;
    ShowStart();
}

void Timeline::ShowPlace(Place place, Cues cues) {
    Show(IsBackward(place.Cycle) ? _duration - place.Position : place.Position, place.Cycle, cues);
}

void Timeline::NextCycle(Cues cues) {
    // Shows the very end of the cycle first, so a long frame cannot skip it.
    ShowPlace({_cycle, _duration}, cues);
    if (_isFinished || !IsActive()) return;
    // A backward cycle begins where the last one ended, so it needs no reset.
    if (!IsBackward(++_cycle)) ShowStart();
    Run(&Hooks::OnLoop);
}

void Timeline::Finish(Cues cues) {
    _isFinished = true;
    if (IsCue && cues == Cues::Skip) return;
    // A nested timeline stays alive so that its sequence can rewind and replay it.
    if (!IsNested) Kill();
    // Counts the last cycle too: three loops run this callback three times.
    Run(&Hooks::OnLoop);
    Run(&Hooks::OnComplete);
}

void Timeline::Run(Callbacks Hooks::* list) {
    if (!_hooks) return;
    // The hooks stay where they are once made, whatever the callbacks add.
    const Callbacks& callbacks = (*_hooks).*list;
    // The size is read anew on each pass, so callbacks added meanwhile to the same list run as
    // well.
    for (size_t i = 0; i < callbacks.size(); ++i) {
        // Held apart from the list, which the callback may grow.
        const Callback callback = callbacks[i];  // NOLINT(performance-unnecessary-copy-initialization)
        if (callback.Owner.IsAlive()) callback.Run();
    }
}

ValueTimeline::ValueTimeline(Owner target, double duration, Tweens::Starter starter)
    : Timeline(target, duration), _starter(std::move(starter)) {}

void ValueTimeline::Show(double position, int cycle, Cues) {
    // The start value is read on the first showing, after any delay.
    if (!_paint) _paint = _starter(IsRelative);
    const float t = _duration > 0 ? static_cast<float>(position / _duration) : 1;
    const float progress = IsEased() ? Eased(t) : Evaluate(Ease::OutQuad, t);
    // Incremental loops build on each other: progress 0.25 in cycle 2 paints 2.25.
    _paint(Looping == LoopType::Incremental ? progress + static_cast<float>(cycle) : progress);
}

void ValueTimeline::ShowStart() {
    if (_paint) _paint(0);
}

// The step's end is fixed here, so its delay and loops must be set beforehand.
void SequenceTimeline::Insert(double start, std::shared_ptr<Timeline> step) {
    const double end = start + step->Length();
    step->IsNested = true;
    _lastStart = start;
    _duration = std::max(_duration, end);
    _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::Start), {start, end, std::move(step)});
    // The new step may land among the finished ones, so the count starts over.
    _finished = 0;
}

void SequenceTimeline::Extend(double seconds) {
    _lastStart = _duration;
    if (seconds > 0) _duration += seconds;
}

void SequenceTimeline::Kill() {
    Timeline::Kill();
    for (const Step& step : _steps) step.Played->Kill();
}

void SequenceTimeline::Show(double position, int, Cues cues) {
    if (IsEased() && position < _duration && std::isfinite(_duration)) {
        // Clamped because eases such as InBack leave the range from 0 to 1.
        position = _duration * std::clamp(Eased(static_cast<float>(position / _duration)), 0.0f, 1.0f);
    }
    if (position < _position) return PlayBackward(position);
    // Stopping wherever a step starts keeps what happens within one long frame in its order.
    for (size_t i = 0; i < _steps.size() && _steps[i].Start < position; ++i) {
        const double start = _steps[i].Start;
        // Steps that share a start make one stop. With starts at 0, 1, 1 and 2, going from 0.5 to
        // 1.5 stops at 1 and then at 1.5.
        const bool isNewStop = start >= _position && (i == 0 || _steps[i - 1].Start < start);
        if (isNewStop) PlayForward(start, cues);
    }
    PlayForward(position, cues);
}

void SequenceTimeline::ShowStart() {
    _position = 0;
    _finished = 0;
    // Runs from last to first, so where steps drive the same property the earliest one's start
    // value is what remains.
    for (size_t i = _steps.size(); i-- > 0 && IsActive();) _steps[i].Played->Rewind();
}

void SequenceTimeline::PlayForward(double position, Cues cues) {
    _position = position;
    for (size_t i = _finished; i < _steps.size() && _steps[i].Start <= _position && IsActive(); ++i) {
        const Step& step = _steps[i];
        // A step whose end has passed is sent to its full length, so it finishes even if the frame
        // overshot it.
        step.Played->Seek(_position >= step.End ? step.Played->Length() : _position - step.Start, cues);
        // Read again by its place: a callback of the step may have added steps, and moved the list.
        if (i == _finished && _steps[i].Played->IsFinished()) ++_finished;
    }
}

void SequenceTimeline::PlayBackward(double position) {
    _position = position;
    _finished = 0;
    for (size_t i = _steps.size(); i-- > 0 && IsActive();) {
        const Step& step = _steps[i];
        // Steps that ended by this position keep their final state. One that starts later gets a
        // negative time, which rewinds it.
        if (step.End > _position) step.Played->SeekBack(_position - step.Start);
    }
}

}  // namespace Engine
