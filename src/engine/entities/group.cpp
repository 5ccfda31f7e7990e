/*
 * Updates a group's membership when an entity changes and passes the change to the collectors
 * watching it. Each collector lists an entity once until it is cleared, and raises a packed flag
 * that others can poll by address. Flags come from one shared pool, and a destroyed owner's flag
 * goes to the next that asks.
 */
#include "engine/entities/group.h"

#include <deque>

namespace Engine {
namespace {

struct PackedFlags {
    // Its flags stay where they are as it grows.
    std::deque<bool> Flags;
    std::vector<bool*> Free;
};

// Kept to the end, as collectors and groups may be.
PackedFlags& Flags() {
    static auto* flags = new PackedFlags;
    return *flags;
}

}  // namespace

PackedFlag::PackedFlag() {
    PackedFlags& flags = Flags();
    if (flags.Free.empty()) {
        _value = &flags.Flags.emplace_back(false);
    } else {
        _value = flags.Free.back();
        flags.Free.pop_back();
        *_value = false;
    }
}

PackedFlag::~PackedFlag() {
    Flags().Free.push_back(_value);
}

void Collector::Collect(Entity& entity) {
    if (!IsActive) return;
    if (entity.Slot() >= std::ssize(_places)) _places.resize(entity.Slot() + 1);
    size_t& place = _places[entity.Slot()];
    // Clearing a collector leaves `_places` stale, and new slots start at 0, so a place counts
    // only if it is in range and its handle still leads to this very entity.
    if (place < _collected.size() && _collected[place].Get() == &entity) return;
    place = _collected.size();
    _collected.emplace_back(&entity);
    _hasCollected.Set(true);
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
    _occupied.Set(!IsEmpty());
    for (const Watcher& watcher : _watchers) {
        // A replaced component gives both `wasIn` and `matches`, so either kind of watcher
        // collects it.
        if ((matches && watcher.OnAdded) || (wasIn && watcher.OnRemoved)) watcher.Sink->Collect(entity);
    }
}

}  // namespace Engine
