#pragma once

#include <iterator>
#include <vector>

#include "engine/core/list.h"
#include "engine/entities/entity.h"

namespace Engine {

// Entities of one context in the order in which they joined. Joining and leaving take constant time.
class EntitySet {
public:
    EntitySet() = default;
    EntitySet(const EntitySet&) = delete;
    EntitySet& operator=(const EntitySet&) = delete;

    int Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }
    bool Contains(const Entity& entity) const;
    // Null when empty; throws when there are several.
    Entity* Single() const;

    void Add(Entity& entity);
    void Remove(const Entity& entity);

    // Visits the members that were there when it began and have not left since.
    class Walk {
    public:
        explicit Walk(const EntitySet& set);
        Walk(const Walk&) = delete;
        ~Walk() { --_set._walks; }

        Entity* operator*() const { return _set._members[_at]; }
        void operator++();
        bool operator==(std::default_sentinel_t) const { return _at >= _end; }

    private:
        const EntitySet& _set;
        int _at = -1;
        int _end;
    };

    Walk begin() const { return Walk(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    void CloseGaps();

    std::vector<Entity*> _members;  // null where one has left
    std::vector<int> _places;       // by slot: where in `_members`, or -1
    int _count = 0;
    mutable int _walks = 0;
};

// An entity set seen through handles. A range-for over it may change or destroy anything, and allocates nothing.
template <class E, class Set = EntitySet>
class Entities : public Set {
public:
    using Set::Set;

    struct Walk : EntitySet::Walk {
        using EntitySet::Walk::Walk;
        Handle<E> operator*() const { return static_cast<E*>(EntitySet::Walk::operator*()); }
    };

    Walk begin() const { return Walk(*this); }

    List<Handle<E>>& GetEntities(List<Handle<E>>& buffer) const {
        buffer.Clear();
        for (Handle<E> entity : *this) buffer.Add(entity);
        return buffer;
    }

    List<Handle<E>> GetEntities() const {
        List<Handle<E>> entities;
        GetEntities(entities);
        return entities;
    }
};

}  // namespace Engine
