/*
 * Keeps members in joining order, with a table from slot to place that makes lookup and removal
 * direct. Leaving only nulls the place, so walks under way keep their positions and skip it. The
 * gaps are closed on a later addition.
 */
#include "engine/entities/entity_set.h"

namespace Engine {

bool EntitySet::Contains(const Entity& entity) const {
    const int slot = entity.Slot();
    return slot >= 0 && slot < std::ssize(_places) && _places[slot] >= 0;
}

Entity* EntitySet::Single() const {
    if (_count > 1) throw EntityException("The group holds more than one entity", "Only one may match here.");
    return _count == 0 ? nullptr : *begin();
}

void EntitySet::Add(Entity& entity) {
    if (Contains(entity)) return;
    // Closing gaps shifts places, so it waits until no walk is open. With 2 members left in 5
    // places, 5 > 4 and the gaps go.
    if (_walks == 0 && std::ssize(_members) > 2 * _count) CloseGaps();
    if (entity.Slot() >= std::ssize(_places)) _places.resize(entity.Slot() + 1, -1);
    _places[entity.Slot()] = static_cast<int>(_members.size());
    _members.push_back(&entity);
    ++_count;
}

void EntitySet::Remove(const Entity& entity) {
    if (!Contains(entity)) return;
    _members[std::exchange(_places[entity.Slot()], -1)] = nullptr;
    --_count;
}

void EntitySet::CloseGaps() {
    std::erase(_members, nullptr);
    for (int place = 0; place < _count; ++place) _places[_members[place]->Slot()] = place;
}

// The end is fixed here, so members added during the walk are not visited.
EntitySet::Walk::Walk(const EntitySet& set)
    : _set(set), _end(set.IsEmpty() ? 0 : static_cast<int>(set._members.size())) {
    ++set._walks;
    ++*this;
}

void EntitySet::Walk::operator++() {
    do {
        ++_at;
    } while (_at < _end && !_set._members[_at]);
}

}  // namespace Engine
