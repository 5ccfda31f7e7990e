/*
 * Makes tweens, keeps them running and works out the values between two ends. Start puts each new
 * timeline into Running, which owns it while the handles only refer to it. Update advances the
 * list by index, up to a count taken beforehand, because callbacks may add tweens during the walk.
 * DropEnded then takes out steps and ended timelines and resolves the promises that wait for an
 * end.
 */
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tween.h"

namespace Engine::Tweens {
namespace {

// In the order of creation. Only `Update` takes anything out, so a walk by index survives any callback.
Static<std::vector<std::shared_ptr<Timeline>>> Running;

Tween Start(std::shared_ptr<Timeline> timeline) {
    return Tween(Running->emplace_back(std::move(timeline)));
}

template <class T>
Tween Between(Owner owner, T from, T to, float duration, const Action<T>& set) {
    return To(owner, [from] { return from; }, set, to, duration);
}

void DropEnded() {
    // They are freed only once the list is whole again, since what a callback captured may start or kill tweens.
    std::vector<std::shared_ptr<Timeline>> ended;
    for (auto& timeline : *Running) {
        if (timeline->IsNested || !timeline->IsActive()) ended.push_back(std::move(timeline));
    }
    // Moving left a null in each slot that was taken out; this closes the gaps and keeps the order
    // of the rest.
    std::erase(*Running, nullptr);
    // Steps leave the list as soon as they join a sequence, and end only with it.
    for (const auto& timeline : ended) {
        if (timeline->IsNested || !timeline->HasHooks()) continue;
        // The promises are taken out first, so what a resolved one sets off cannot change the list
        // during the walk.
        for (const Promise<>& waiting : std::exchange(timeline->Hooked().OnEnded, {})) waiting.Resolve();
    }
}

}  // namespace

Tween Animate(Owner target, float duration, Starter starter) {
    return Start(std::make_shared<ValueTimeline>(target, duration, std::move(starter)));
}

Tween Sequence(Owner owner) {
    return Start(std::make_shared<SequenceTimeline>(owner));
}

Tween DelayedCall(Owner owner, float seconds, Action<> callback, bool ignoreTimeScale) {
    const Tween wait = Start(std::make_shared<Timeline>(owner, seconds));
    return wait.SetUnscaled(ignoreTimeScale).OnComplete(owner, std::move(callback));
}

Tween Value(Owner owner, float from, float to, float duration, const Action<float>& set) {
    return Between(owner, from, to, duration, set);
}

Tween Value(Owner owner, Color from, Color to, float duration, const Action<Color>& set) {
    return Between(owner, from, to, duration, set);
}

Tween Count(Owner owner, int from, int to, float duration, const Action<int>& set) {
    return Between(owner, from, to, duration, set);
}

float Blend(float from, float to, float progress) {
    // The sum can miss the end by rounding: from 100000000 to 1 it would give 0 at progress 1.
    return progress == 1 ? to : from + (to - from) * progress;
}

int Blend(int from, int to, float progress) {
    // Doubles keep the difference from overflowing an int, and rounding to the nearest takes 0 to
    // 10 at 0.26 to 3.
    return static_cast<int>(std::llrint(from + (static_cast<double>(to) - from) * progress));
}

Vector2 Blend(Vector2 from, Vector2 to, float progress) {
    return {Blend(from.x, to.x, progress), Blend(from.y, to.y, progress)};
}

Color Blend(Color from, Color to, float progress) {
    return {Blend(from.R, to.R, progress), Blend(from.G, to.G, progress), Blend(from.B, to.B, progress),
            Blend(from.A, to.A, progress)};
}

void Kill(const Owner& target, bool complete) {
    for (size_t i = 0, count = Running->size(); i < count; ++i) {
        const auto& timeline = (*Running)[i];
        // The handle is made before any callback runs, since a tween started by one may move the
        // list's entries in memory.
        if (!timeline->IsNested && timeline->Target() == target) Tween(timeline).Kill(complete);
    }
}

void Update(float deltaTime, float unscaledDeltaTime) {
    for (size_t i = 0, count = Running->size(); i < count; ++i) {
        Timeline& timeline = *(*Running)[i];
        if (timeline.IsNested || timeline.IsManual) continue;
        try {
            timeline.Advance(timeline.IsUnscaled ? unscaledDeltaTime : deltaTime);
        } catch (...) {
            // Ended here, so that it does not throw again in the next frame; the walk goes on to
            // the others.
            timeline.Kill();
            Log::Exception(Error::Current());
        }
    }
    DropEnded();
}

}  // namespace Engine::Tweens
