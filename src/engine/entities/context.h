#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/entities/group.h"

namespace Engine {

struct ContextInfo {
    struct Component {
        std::string Name;
        std::string Namespace;
    };

    std::string Name;
    std::vector<Component> Components;  // by index
};

// Told whenever an entity gains or gives up the component that it is keyed by.
class EntityIndex {
public:
    virtual ~EntityIndex() = default;
    virtual void Add(Entity& entity) = 0;
    virtual void Remove(Entity& entity) = 0;
};

// Owns entities of one kind, and keeps their groups and indices current.
class EntityContext {
public:
    explicit EntityContext(ContextInfo info);
    virtual ~EntityContext();

    const ContextInfo& Info() const { return _info; }
    const std::string& NameOf(int component) const { return _info.Components.at(component).Name; }
    int Count() const { return _entities.Count(); }

    // Destroys every entity and numbers the next from 0. Groups and indices stay.
    void Reset();

    // Nothing but a stand-in for entities that are gone: it holds no component and takes none.
    Entity& Blank();

    void DestroyAllWith(int component);
    void RemoveFromAll(int component);

protected:
    Entity& Create();
    EntityGroup& GroupFor(const ComponentFilter& filter);

    void AddIndex(int component, std::unique_ptr<EntityIndex> index);
    EntityIndex& IndexOf(int component) const { return *_components[component].Index; }

    // The carrier of a unique component is the one entity that holds it.
    bool HasCarrier(int component) const { return FindCarrier(component) != nullptr; }
    Entity* FindCarrier(int component) const { return _components[component].Holders.Single(); }
    Entity& Carrier(int component) const;
    Entity& CreateCarrier(int component);
    void SetUniqueFlag(int component, bool value);

private:
    friend class Entity;

    struct ComponentUsers {
        EntitySet Holders;
        std::vector<EntityGroup*> Groups;
        std::unique_ptr<EntityIndex> Index;
    };

    virtual std::unique_ptr<Entity> MakeEntity() = 0;
    virtual std::unique_ptr<EntityGroup> MakeGroup(const ComponentFilter& filter) = 0;

    void OnChanged(Entity& entity, int component);
    void Announce(Entity& entity, int component);
    void DestroyEntity(Entity& entity);

    ContextInfo _info;
    EntitySet _entities;
    std::vector<ComponentUsers> _components;
    std::vector<std::unique_ptr<EntityGroup>> _groups;
    std::vector<std::unique_ptr<Entity>> _slots;
    std::vector<int> _freeSlots;
    std::unique_ptr<Entity> _blank;
    int _nextCreationIndex = 0;
};

template <class E>
class Context : public EntityContext {
public:
    using EntityContext::EntityContext;

    Handle<E> CreateEntity() { return Typed(&Create()); }
    // Equal matchers share one group, which lives as long as the context.
    Group<E>& GetGroup(const Matcher<E>& matcher) { return static_cast<Group<E>&>(GroupFor(matcher.Filter)); }

protected:
    static Handle<E> Typed(Entity* entity) { return static_cast<E*>(entity); }

private:
    std::unique_ptr<Entity> MakeEntity() override { return std::make_unique<E>(); }
    std::unique_ptr<EntityGroup> MakeGroup(const ComponentFilter& filter) override {
        return std::make_unique<Group<E>>(filter);
    }
};

}  // namespace Engine
