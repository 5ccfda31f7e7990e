#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/entities/entity_set.h"

namespace Engine {

/// A flag that lies beside the others of its kind rather than in its owner: a walk that asks many of them reads a
/// line or two of memory rather than one for each owner.
class PackedFlag {
public:
    PackedFlag();
    ~PackedFlag();
    PackedFlag(const PackedFlag&) = delete;
    PackedFlag& operator=(const PackedFlag&) = delete;

    void Set(bool value) { *_value = value; }
    bool Get() const { return *_value; }
    const bool* Address() const { return _value; }

private:
    bool* _value;
};

// Remembers, once each and in order, the entities that entered or left the groups it watches.
class Collector {
public:
    Collector() = default;
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    bool IsActive = true;

    void Collect(Entity& entity);
    void Clear() {
        _collected.clear();
        _hasCollected.Set(false);
    }
    // Those destroyed since they were collected test false.
    const std::vector<Handle<Entity>>& Collected() const { return _collected; }
    bool HasCollected() const { return _hasCollected.Get(); }
    // Whether it holds any, where the flags of all collectors and groups lie side by side.
    const bool* CollectedFlag() const { return _hasCollected.Address(); }

private:
    PackedFlag _hasCollected;
    std::vector<Handle<Entity>> _collected;
    std::vector<size_t> _places;  // by slot: where in `_collected` to look
};

// The entities that match a filter, kept current by their context.
class EntityGroup : public EntitySet {
public:
    explicit EntityGroup(const ComponentFilter& filter) : Filter(filter) {}
    virtual ~EntityGroup() = default;

    void AddCollector(std::shared_ptr<Collector> collector, bool onAdded, bool onRemoved);
    // Whether it holds any, where the flags of all collectors and groups lie side by side.
    const bool* OccupiedFlag() const { return _occupied.Address(); }

    const ComponentFilter Filter;

private:
    friend class EntityContext;

    // Its members come and go only with the components of its context's entities.
    using EntitySet::Add;
    using EntitySet::Remove;

    struct Watcher {
        std::shared_ptr<Collector> Sink;
        bool OnAdded;
        bool OnRemoved;
    };

    // An entity that matches and is in already has had a component replaced: it leaves and enters without moving.
    void Update(Entity& entity, bool matches);
    virtual void RaiseAdded(Entity& entity) = 0;

    std::vector<Watcher> _watchers;
    PackedFlag _occupied;
};

template <class E>
class Group final : public Entities<E, EntityGroup> {
public:
    using Entities<E, EntityGroup>::Entities;

    // Also raised when a member has one of the matched components replaced.
    Event<Handle<E>> OnEntityAdded;

private:
    void RaiseAdded(Entity& entity) override { OnEntityAdded.Raise(Handle<E>(static_cast<E*>(&entity))); }
};

}  // namespace Engine
