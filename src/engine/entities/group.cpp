#include "engine/entities/group.h"

namespace Engine {

void Collector::Collect(Entity& entity) {
    if (!IsActive) return;
    if (entity.Slot() >= std::ssize(_places)) _places.resize(entity.Slot() + 1);
    size_t& place = _places[entity.Slot()];
    if (place < _collected.size() && _collected[place].Get() == &entity) return;
    place = _collected.size();
    _collected.emplace_back(&entity);
}

void EntityGroup::AddCollector(std::shared_ptr<Collector> collector, bool onAdded, bool onRemoved) {
    _watchers.push_back({std::move(collector), onAdded, onRemoved});
}

void EntityGroup::Update(Entity& entity, bool matches) {
    const bool wasIn = Contains(entity);
    if (matches) {
        Add(entity);
    } else {
        Remove(entity);
    }
    for (const Watcher& watcher : _watchers) {
        if ((matches && watcher.OnAdded) || (wasIn && watcher.OnRemoved)) watcher.Sink->Collect(entity);
    }
}

}  // namespace Engine
