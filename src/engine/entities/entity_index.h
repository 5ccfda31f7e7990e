/*
 * Looks entities up by a key computed from their components. The base class computes the key, lets
 * the derived class file the entity under it, and then stores the key by the entity's slot.
 * Removal goes by that stored key and not by a fresh one, so it still finds the old entry after
 * the component has changed.
 */
#pragma once

#include <optional>
#include <unordered_map>

#include "engine/entities/context.h"

namespace Engine {

// Files entities under a key taken from one component, and remembers the key so that it can take them out again.
template <class E, class Key>
class KeyedIndex : public EntityIndex {
public:
    using KeyGetter = Key (*)(const E&);

    explicit KeyedIndex(KeyGetter keyOf) : _keyOf(keyOf) {}

    void Add(Entity& entity) final {
        E& typed = static_cast<E&>(entity);
        Key key = _keyOf(typed);
        // Filing comes before the key is stored: if a duplicate key makes it throw, the slot gains
        // no key, and a later removal cannot unfile the entity that owns that key.
        File(key, typed);
        if (entity.Slot() >= std::ssize(_keys)) _keys.resize(entity.Slot() + 1);
        _keys[entity.Slot()] = std::move(key);
    }

    void Remove(Entity& entity) final {
        if (entity.Slot() >= std::ssize(_keys) || !_keys[entity.Slot()]) return;
        Unfile(*_keys[entity.Slot()], entity);
        _keys[entity.Slot()].reset();
    }

private:
    virtual void File(const Key& key, E& entity) = 0;
    virtual void Unfile(const Key& key, Entity& entity) = 0;

    KeyGetter _keyOf;
    std::vector<std::optional<Key>> _keys;  // by slot
};

// At most one entity to a key.
template <class E, class Key>
class PrimaryIndex final : public KeyedIndex<E, Key> {
public:
    PrimaryIndex(std::string name, Key (*keyOf)(const E&)) : KeyedIndex<E, Key>(keyOf), _name(std::move(name)) {}

    Handle<E> Find(const Key& key) const {
        const auto found = _entities.find(key);
        return found == _entities.end() ? nullptr : found->second;
    }

private:
    void File(const Key& key, E& entity) override {
        // `emplace` leaves an existing entry as it was, so the first entity keeps the key when a
        // second one is refused.
        if (_entities.emplace(key, &entity).second) return;
        throw EntityException("Two entities have the same " + _name, "The keys of a primary index must differ.");
    }

    void Unfile(const Key& key, Entity&) override { _entities.erase(key); }

    std::string _name;
    std::unordered_map<Key, E*> _entities;
};

// Any number of entities to a key.
template <class E, class Key>
class SetIndex final : public KeyedIndex<E, Key> {
public:
    using KeyedIndex<E, Key>::KeyedIndex;

    // An unknown key gets an empty set of its own, so the caller may keep the reference and see
    // entities filed later. Growth of the map does not move its sets.
    const Entities<E>& Find(const Key& key) { return _sets[key]; }

private:
    void File(const Key& key, E& entity) override { _sets[key].Add(entity); }
    void Unfile(const Key& key, Entity& entity) override { _sets[key].Remove(entity); }

    std::unordered_map<Key, Entities<E>> _sets;
};

}  // namespace Engine
