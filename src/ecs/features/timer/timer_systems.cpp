/*
 * Writes the frame's time into the input context and spends it there: Tick feeds the timers,
 * DeltaTime the tweens. TickSystem must therefore run before TimerSystem, and
 * UpdateDeltaTimeSystem before UpdateTweenSystem, or they work with the previous frame's time.
 */
#include "ecs/features/timer/timer_systems.h"

#include "engine/core/time.h"

namespace Code {
namespace {

template <class E>
void CountDown(const Group<E>& timers, float seconds) {
    for (const Handle<E> entity : timers) {
        const auto [current, max] = entity->timer();
        // A timer that hits zero exactly is removed too: 0.5 less 0.2 leaves 0.3, but 0.2 less 0.2
        // ends it.
        if (current - seconds > 0) {
            entity->ReplaceTimer(current - seconds, max);
        } else {
            entity->RemoveTimer();
        }
    }
}

}  // namespace

REGISTER_SERVICE(TickSystem);
REGISTER_SERVICE(TimerSystem);
REGISTER_SERVICE(UpdateDeltaTimeSystem);
REGISTER_SERVICE(UpdateTweenSystem);

void TickSystem::Initialize() {
    _input.SetTick(0);
}

void TickSystem::Execute() {
    _input.ReplaceTick(Time::DeltaTime());
}

void TickSystem::TearDown() {
    if (_input.hasTick()) _input.RemoveTick();
}

void TimerSystem::Execute() {
    CountDown(_inputTimers, _input.Tick());
    CountDown(_cellTimers, _input.Tick());
    CountDown(_itemTimers, _input.Tick());
}

void UpdateDeltaTimeSystem::Execute() {
    _input.ReplaceDeltaTime(Time::DeltaTime());
}

void UpdateTweenSystem::Execute() {
    for (const auto entity : _running) {
        if (const Tween tween = entity->Tween()) {
            tween.Advance(_input.DeltaTime());
        } else {
            // The mark takes the finished tween out of _running, so it is not visited again.
            entity->isCleanup(true);
        }
    }
}

void UpdateTweenSystem::TearDown() {
    // Asks for a wider group than _running, so that tweens already marked for cleanup are
    // included.
    for (const auto entity : _tweeners.GetGroup(TweenersMatcher::Tween))
        entity->Tween().Kill(entity->isCompleteOnKill());
}

}  // namespace Code
