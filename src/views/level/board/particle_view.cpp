#include "views/level/board/particle_view.h"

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

float ParticleView::GetDuration() const {
    return MainSystem().Settings.Duration;
}

void ParticleView::PlayParticle() {
    StopParticle();
    MainSystem().Play();
}

void ParticleView::PlayAndRecycle() {
    PlayParticle();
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
    for (const auto& system : _systems) system->SortingOrder = _baseOrder + order;
}

}  // namespace Code
