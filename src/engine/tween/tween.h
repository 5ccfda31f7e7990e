#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/promise.h"
#include "engine/tween/ease.h"

namespace Engine {

class Node;
class Timeline;
struct AnimationCurve;

enum class LoopType { Restart, Yoyo, Incremental };

// A handle to a running animation. It tests false when empty, finished or killed, and every call on it is then
// harmless. A tween dies silently with its target, first moves in the next update, and reads its start value then.
// Callbacks may kill or create anything.
//
//     Promise<> Card::Show() {
//         _tween.Kill();
//         return _tween = Tweens::Sequence(this)
//                             .Append(Tweens::Scale(_body, 1, 0.3f).SetEase(Ease::OutBack))
//                             .Join(Tweens::Fade(_title, 1, 0.2f));
//     }
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<Timeline>& timeline) : _timeline(timeline) {}

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& other) const;

    // Seconds from start to end, with the delay and all loops.
    float Duration() const;
    float Elapsed() const;
    // How many of its own seconds pass in one of its clock's.
    float TimeScale() const;

    // Settings. Make them before the tween is put into a sequence. The default ease is out-quad, and for a sequence
    // linear.
    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetEase(const AnimationCurve& curve) const;
    Tween SetEase(Function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // The end value is an offset from the start value.
    Tween SetRelative(bool isRelative = true) const;
    // Also dies with `owner`, such as one use of a pooled view.
    Tween SetLink(Owner owner) const;

    // Clocks. A step of a sequence runs on the sequence's, whatever its own say.
    Tween SetTimeScale(float scale) const;
    // Ignores the game's time scale.
    Tween SetUnscaled(bool isUnscaled = true) const;
    // Moves only by `Advance`.
    Tween SetManual() const;
    void Advance(float seconds) const;

    // Each adds a callback, which is dropped with its owner. None runs after a plain `Kill`.
    Tween OnUpdate(Owner owner, Action<> callback) const;
    // At the end of every loop, the last one too.
    Tween OnLoop(Owner owner, Action<> callback) const;
    Tween OnComplete(Owner owner, Action<> callback) const;
    template <class T, class Class>
    Tween OnComplete(T* owner, void (Class::*method)()) const {
        return OnComplete(owner, [owner, method] { (owner->*method)(); });
    }

    // For sequences only. A step belongs to its sequence from then on, and an empty step is skipped.
    Tween Append(const Tween& step) const;
    // Starts together with what was added last.
    Tween Join(const Tween& step) const;
    Tween Insert(float at, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    // These callbacks belong to the sequence's owner.
    Tween AppendCallback(Action<> callback) const;
    Tween InsertCallback(float at, Action<> callback) const;

    // Jumps to the end and runs the completion callbacks; those placed along a sequence run only when asked.
    // An endless tween has no end, and goes on.
    void Complete(bool withCallbacks = false) const;
    void Kill(bool complete = false) const;

    // Resolves on completion, at once if the handle is already false, and never if the tween is killed.
    Promise<> ToPromise() const;
    // Resolves however it ends: on completion, or in the update after it is killed or dies with its target or a link.
    // For work that must go on after an animation that something else may cut short. A step of a sequence counts
    // only its completion.
    Promise<> WhenEnded() const;
    operator Promise<>() const { return ToPromise(); }
    auto operator co_await() const { return ToPromise().operator co_await(); }

private:
    std::shared_ptr<Timeline> Lock() const;
    Tween Edit(auto change) const;

    std::weak_ptr<Timeline> _timeline;
};

namespace Detail {

template <class T>
Color ColorOf(const T& object) {
    return std::invoke(&T::Color, object);
}

template <class T>
void Paint(T& object, Color color) {
    if constexpr (requires { object.SetColor(color); }) {
        object.SetColor(color);
    } else {
        object.Color = color;
    }
}

}  // namespace Detail

namespace Tweens {

// Shows a progress, which is 0 at the start and 1 at the end but may overshoot.
using Painter = Action<float>;
// Reads the start value at the moment a tween starts.
using Starter = Function<Painter(bool isRelative)>;

// What every other value tween is made of.
Tween Animate(Owner target, float duration, Starter starter);

// An empty sequence completes in its first update.
Tween Sequence(Owner owner);
// Unlike other tweens, it ignores the game's time scale unless told otherwise.
Tween DelayedCall(Owner owner, float seconds, Action<> callback = {}, bool ignoreTimeScale = true);

// Feeds `set` a value that travels between two given ones.
Tween Value(Owner owner, float from, float to, float duration, const Action<float>& set);
Tween Value(Owner owner, Color from, Color to, float duration, const Action<Color>& set);
Tween Count(Owner owner, int from, int to, float duration, const Action<int>& set);

float Blend(float from, float to, float progress);
int Blend(int from, int to, float progress);
Vector2 Blend(Vector2 from, Vector2 to, float progress);
Color Blend(Color from, Color to, float progress);

// Takes a float, int, Vector2 or Color from whatever `get` returns at the start to `end`.
template <class Get, class Set>
Tween To(Owner target, const Get& get, const Set& set, const std::decay_t<std::invoke_result_t<Get>>& end,
         float duration) {
    return Animate(target, duration, [=](bool isRelative) -> Painter {
        const decltype(end) from = get();
        const decltype(end) to = isRelative ? from + end : end;
        return [=](float progress) { set(Blend(from, to, progress)); };
    });
}

// The next three take an object, a pointer or a handle.
// `Tweens::Property(_bar, &Image::FillAmount, &Image::SetFillAmount, 1, 0.3f)`
template <class Target, class Get, class Set>
Tween Property(Target&& object, Get get, Set set, auto end, float duration) {
    const Handle target(object);
    return To(
        target, [=] { return std::invoke(get, *target); }, [=](auto value) { std::invoke(set, *target, value); }, end,
        duration);
}

// For anything with Color() and SetColor(), or a field Color.
template <class Target>
Tween Tint(Target&& object, Color end, float duration) {
    const Handle target(object);
    return To(
        target, [=] { return Detail::ColorOf(*target); }, [=](Color color) { Detail::Paint(*target, color); }, end,
        duration);
}

// For anything that can be tinted, or that has a field Alpha.
template <class Target>
Tween Fade(Target&& object, float end, float duration) {
    const Handle target(object);
    if constexpr (requires { target->Alpha = end; }) {
        return To(target, [=] { return target->Alpha; }, [=](float alpha) { target->Alpha = alpha; }, end, duration);
    } else {
        const auto set = [=](float alpha) { Detail::Paint(*target, Detail::ColorOf(*target).WithAlpha(alpha)); };
        return To(target, [=] { return Detail::ColorOf(*target).A; }, set, end, duration);
    }
}

// World position.
Tween Move(Handle<Node> node, Vector2 end, float duration);
Tween MoveY(Handle<Node> node, float end, float duration);
// Through the world points in straight lines, at an even pace before easing.
Tween MoveAlong(Handle<Node> node, const List<Vector2>& points, float duration);
Tween LocalMove(Handle<Node> node, Vector2 end, float duration);
Tween LocalMoveX(Handle<Node> node, float end, float duration);
Tween LocalMoveY(Handle<Node> node, float end, float duration);
// Anchored position.
Tween AnchorMove(Handle<Node> node, Vector2 end, float duration);
Tween AnchorMoveX(Handle<Node> node, float end, float duration);
Tween AnchorMoveY(Handle<Node> node, float end, float duration);
Tween Scale(Handle<Node> node, float end, float duration);
Tween Scale(Handle<Node> node, Vector2 end, float duration);
Tween ScaleX(Handle<Node> node, float end, float duration);
// Local degrees, counter-clockwise. Whole turns count: from 0 to -360 is one turn.
Tween Rotate(Handle<Node> node, float end, float duration);
// Size delta.
Tween Resize(Handle<Node> node, Vector2 end, float duration);

// A punch swings out by `punch` and settles back where it began. `vibrato` is swings a second, and `elasticity` how
// far, from 0 to 1, it swings past the start.
Tween PunchScale(Handle<Node> node, float punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Handle<Node> node, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1);
// Also serves for the anchored position.
Tween PunchPosition(Handle<Node> node, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1);
// Jolts from side to side and ends where it began. Each jolt strays from the opposite of the last by up to
// `randomness` degrees.
Tween ShakePosition(Handle<Node> node, float duration, Vector2 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

// Kills the tweens of this very node, behaviour or owner, but not steps of sequences.
void Kill(const Owner& target, bool complete = false);

// Advances every tween that is not manual. The frame loop calls it.
void Update(float deltaTime, float unscaledDeltaTime);

}  // namespace Tweens
}  // namespace Engine
