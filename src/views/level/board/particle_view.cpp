/*
 * Plays a layered particle effect and hands its node back to the pool when it ends. Build must
 * come first, because the first system in the list is the main one, the one that Play and Stop are
 * called on. AddCued then appends layers whose start delay is the cue.
 */
#include "views/level/board/particle_view.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/world/particle_system.h"
#include "foundation/pools/object_pool.h"

namespace Code {

void ParticleView::Build(const List<ParticleSettings>& layers, int baseOrder) {
    for (const ParticleSettings& layer : layers) {
        Node& node = _systems.IsEmpty() ? Self() : Self().AddChild("Layer");
        ParticleSystem& system = node.Add<ParticleSystem>();
        system.Settings = layer;
        system.Settings.PlayOnEnable = false;
        _systems.Add(system);
    }
    _baseOrder = baseOrder;
    SetSortingOrder(0);
}

void ParticleView::AddCued(const List<ParticleSettings>& layers) {
    // Set once, so layers from a later call join the same range, which runs to the end of the
    // list.
    if (_firstCued < 0) _firstCued = _systems.Count();
    for (const ParticleSettings& layer : layers) {
        ParticleSystem& system = Self().AddChild("Cued").Add<ParticleSystem>();
        system.Settings = layer;
        system.Settings.PlayOnEnable = false;
        _systems.Add(system);
    }
    // The new systems need the base order too; this also drops any order set earlier.
    SetSortingOrder(0);
    SetCue(_cue);
}

void ParticleView::SetCuedOffset(Vector2 offset) {
    if (_firstCued < 0) return;
    for (int index = _firstCued; index < _systems.Count(); ++index) _systems[index]->Self().SetLocalPosition(offset);
}

// Replaces whatever start delay the cued layers came with.
void ParticleView::SetCue(float seconds) {
    _cue = seconds;
    if (_firstCued < 0) return;
    for (int index = _firstCued; index < _systems.Count(); ++index) _systems[index]->Settings.StartDelay = seconds;
}

float ParticleView::GetDuration() const {
    float duration = MainSystem().Settings.Duration;
    if (_firstCued < 0) return duration;
    // With a main duration of 1, a cue of 0.8 and a cued layer of 0.5, the result is 1.3.
    for (int index = _firstCued; index < _systems.Count(); ++index)
        duration = std::max(duration, _cue + _systems[index]->Settings.Duration);
    return duration;
}

void ParticleView::PlayParticle() {
    StopParticle();
    MainSystem().Play();
}

void ParticleView::PlayAndRecycle() {
    PlayParticle();
    // The duration is read now, so a cue changed later does not move the recycling.
    Tweens::DelayedCall(CurrentUse(), GetDuration(), [this] { RecycleView(); });
}

void ParticleView::StopParticle() {
    MainSystem().Stop();
}

void ParticleView::RecycleView() {
    StopParticle();
    ObjectPool::Recycle(Self());
}

void ParticleView::SetSortingOrder(int order) {
    // Counted from the base each time, so repeated calls do not add up.
    for (const auto& system : _systems) system->SortingOrder = _baseOrder + order;
}

}  // namespace Code
