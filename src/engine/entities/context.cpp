/*
 * Creates and destroys entities and keeps, for each component, its holders, groups and index in
 * step with them. A changed component comes in through OnChanged, which updates all three before
 * Announce runs handlers; destruction goes through DestroyEntity, which updates the same three
 * without announcing. Entities live in numbered slots, and a freed number is used again by a later
 * Create.
 */
#include "engine/entities/context.h"

#include <cctype>

namespace Engine {

// Sized from the member, since the parameter has been moved from by then.
EntityContext::EntityContext(ContextInfo info) : _info(std::move(info)), _components(_info.Components.size()) {}

EntityContext::~EntityContext() = default;

void EntityContext::Reset() {
    for (Entity* entity : _entities) DestroyEntity(*entity);
    _nextCreationIndex = 0;
}

Entity& EntityContext::Blank() {
    if (!_blank) {
        // Has no slot and is not in _entities, so Count leaves it out and Reset does not destroy
        // it.
        _blank = MakeEntity();
        _blank->_context = this;
    }
    return *_blank;
}

void EntityContext::DestroyAllWith(int component) {
    for (Entity* entity : _components.at(component).Holders) DestroyEntity(*entity);
}

void EntityContext::RemoveFromAll(int component) {
    for (Entity* entity : _components.at(component).Holders) entity->Remove(component);
}

Entity& EntityContext::Create() {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<int>(_slots.size()));
        _slots.emplace_back();
    }
    const int slot = _freeSlots.back();
    _freeSlots.pop_back();
    _slots[slot] = MakeEntity();

    Entity& entity = *_slots[slot];
    entity._context = this;
    entity._slot = slot;
    entity._creationIndex = _nextCreationIndex++;
    _entities.Add(entity);
    return entity;
}

EntityGroup& EntityContext::GroupFor(const ComponentFilter& filter) {
    for (const auto& group : _groups) {
        if (group->Filter == filter) return *group;
    }
    // A group hears only of changes to components its filter mentions, and Create reports none, so
    // a filter of exclusions alone would miss new entities.
    if ((filter.All | filter.Any).IsEmpty()) {
        throw EntityException("A group needs a component to look for", "Start the matcher with AllOf or AnyOf.");
    }
    EntityGroup& group = *_groups.emplace_back(MakeGroup(filter));
    for (int component = 0; component < std::ssize(_components); ++component) {
        if (filter.Mentioned().Has(component)) _components[component].Groups.push_back(&group);
    }
    for (Entity* entity : _entities) {
        if (filter.Matches(entity->_held)) group.Update(*entity, true);
    }
    return group;
}

// Entities that hold the component already are not passed to the index, so add it before there are
// any.
void EntityContext::AddIndex(int component, std::unique_ptr<EntityIndex> index) {
    _components.at(component).Index = std::move(index);
}

Entity& EntityContext::Carrier(int component) const {
    if (Entity* carrier = FindCarrier(component)) return *carrier;
    throw EntityException(_info.Name + " holds no carrier of " + NameOf(component), "Test for the component first.");
}

Entity& EntityContext::CreateCarrier(int component) {
    if (!HasCarrier(component)) return Create();
    const auto& [name, space] = _info.Components[component];
    const std::string accessor = static_cast<char>(std::tolower(name[0])) + name.substr(1);
    throw EntityException(
        "Cannot set " + name + "!\n" + _info.Name + " holds a carrier of " + space + "." + name + "Component!",
        "Test " + accessor + "Entity first, or call Replace" + name + "().");
}

void EntityContext::SetUniqueFlag(int component, bool value) {
    Entity* carrier = FindCarrier(component);
    if (value && !carrier) Create().SetFlag(component, true);
    // Takes the whole entity, with whatever else it holds.
    if (!value && carrier) DestroyEntity(*carrier);
}

// Every group and index is current before the first handler runs.
void EntityContext::OnChanged(Entity& entity, int component) {
    auto& [holders, groups, index] = _components[component];
    const bool isHeld = entity.Has(component);
    if (isHeld) {
        holders.Add(entity);
    } else {
        holders.Remove(entity);
    }
    for (EntityGroup* group : groups) group->Update(entity, group->Filter.Matches(entity._held));
    // Removed even on a gain, so that an entity already indexed is filed anew and not twice.
    // Remove must therefore accept an entity it does not know.
    if (index) index->Remove(entity);
    if (index && isHeld) index->Add(entity);
    Announce(entity, component);
}

void EntityContext::Announce(Entity& entity, int component) {
    const auto& groups = _components[component].Groups;
    // Handlers may make groups, which can grow this vector: indexing survives that, and the fixed
    // count leaves the new ones out. Contains is asked each time, since an earlier handler may
    // have taken the entity out.
    for (size_t i = 0, count = groups.size(); i < count; ++i) {
        if (groups[i]->Contains(entity)) groups[i]->RaiseAdded(entity);
    }
}

// All components go at once, so the entity enters no group on its way out and no handler runs.
void EntityContext::DestroyEntity(Entity& entity) {
    for (int component = 0; component < std::ssize(_components); ++component) {
        if (!entity.Has(component)) continue;
        auto& [holders, groups, index] = _components[component];
        holders.Remove(entity);
        for (EntityGroup* group : groups) group->Update(entity, false);
        if (index) index->Remove(entity);
    }
    _entities.Remove(entity);
    entity._held = {};
    _freeSlots.push_back(std::exchange(entity._slot, -1));
    // The number just pushed is the entity's slot. The slot is left null for Create to fill, and
    // Object takes over the entity.
    Object::Retire(_slots[_freeSlots.back()].release());
}

}  // namespace Engine
