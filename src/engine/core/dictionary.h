#pragma once

#include <functional>

#include "engine/core/list.h"

namespace Engine {
namespace Detail {

/// The untyped part of a hash table that keeps insertion order. Entries never move.
class OrderedTable {
public:
    struct Entry {
        virtual ~Entry() = default;
        virtual Entry* Clone() const = 0;
        size_t Hash = 0;
        Entry* NextInBucket = nullptr;
    };

    OrderedTable();
    OrderedTable(const OrderedTable& other);
    OrderedTable(OrderedTable&& other) noexcept;
    OrderedTable& operator=(OrderedTable other) noexcept;
    ~OrderedTable();

    int Count() const { return _entries.Count(); }
    Entry* At(long long index) const { return _entries[index]; }
    /// The first entry of the chain in which this hash lies.
    Entry* Bucket(size_t hash) const;
    /// Takes the entry over.
    void Append(Entry* entry, size_t hash);
    void Erase(Entry* entry);
    void Clear();

private:
    Entry*& Head(size_t hash);

    List<Entry*> _entries;
    List<Entry*> _buckets;
};

template <class K, class V>
struct KeyValue {
    const K Key;
    V Value;
};

/// What dictionaries and sets share; an item is a key with a value, or a key alone.
template <class K, class Item>
class Keyed {
public:
    int Count() const { return _table.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    void Clear() { _table.Clear(); }
    bool Remove(const K& key) {
        Entry* entry = Lookup(key);
        if (entry) _table.Erase(entry);
        return entry != nullptr;
    }
    const Item& ElementAt(long long index) const { return static_cast<Entry*>(_table.At(index))->Value; }

protected:
    struct Entry final : OrderedTable::Entry {
        explicit Entry(Item value) : Value(std::move(value)) {}
        Entry* Clone() const override { return new Entry(Value); }
        const K& Key() const {
            if constexpr (std::is_same_v<K, Item>) {
                return Value;
            } else {
                return Value.Key;
            }
        }
        Item Value;
    };

    Entry* Lookup(const K& key) const {
        for (OrderedTable::Entry* link = _table.Bucket(std::hash<K>()(key)); link; link = link->NextInBucket) {
            if (static_cast<Entry*>(link)->Key() == key) return static_cast<Entry*>(link);
        }
        return nullptr;
    }

    Item& Append(Item item) {
        auto* entry = new Entry(std::move(item));
        _table.Append(entry, std::hash<K>()(entry->Key()));
        return entry->Value;
    }

private:
    OrderedTable _table;
};

}  // namespace Detail

/// A hash map in insertion order. A value stays in its place in memory until its key is removed.
/// Walk it with `for (auto& [key, value] : dictionary)`.
template <class K, class V>
class Dictionary : public Detail::Keyed<K, Detail::KeyValue<K, V>> {
    using Item = Detail::KeyValue<K, V>;
    using Base = Detail::Keyed<K, Item>;

public:
    Dictionary() = default;
    Dictionary(std::initializer_list<Item> items) {
        for (const Item& item : items) Set(item.Key, item.Value);
    }

    bool ContainsKey(const K& key) const { return this->Lookup(key) != nullptr; }
    V* Find(const K& key) {
        auto* entry = this->Lookup(key);
        return entry ? &entry->Value.Value : nullptr;
    }
    const V* Find(const K& key) const { return const_cast<Dictionary*>(this)->Find(key); }
    /// Throws when the key is missing.
    V& At(const K& key) {
        V* value = Find(key);
        if (!value) ThrowMissingKey();
        return *value;
    }
    const V& At(const K& key) const { return const_cast<Dictionary*>(this)->At(key); }
    V GetOr(const K& key, const V& fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    /// Adds a default value when the key is missing.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : this->Append({key, V()}).Value;
    }
    V& Set(const K& key, V value) {
        V* existing = Find(key);
        return existing ? *existing = std::move(value) : this->Append({key, std::move(value)}).Value;
    }
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        this->Append({key, std::move(value)});
        return true;
    }

    List<K> Keys() const {
        List<K> keys;
        for (const Item& item : *this) keys.Add(item.Key);
        return keys;
    }
    List<V> Values() const {
        List<V> values;
        for (const Item& item : *this) values.Add(item.Value);
        return values;
    }

    using Base::ElementAt;
    Item& ElementAt(long long index) { return const_cast<Item&>(Base::ElementAt(index)); }
    Detail::IndexIterator<Dictionary, Item> begin() { return {this, 0}; }
    Detail::IndexIterator<Dictionary, Item> end() { return {this, this->Count()}; }
    Detail::IndexIterator<const Dictionary, const Item> begin() const { return {this, 0}; }
    Detail::IndexIterator<const Dictionary, const Item> end() const { return {this, this->Count()}; }
};

/// A hash set in insertion order.
template <class T>
class HashSet : public Detail::Keyed<T, T> {
public:
    HashSet() = default;
    HashSet(std::initializer_list<T> items) { AddRange(items); }

    bool Contains(const T& item) const { return this->Lookup(item) != nullptr; }
    /// False when the item was there already.
    bool Add(const T& item) {
        if (Contains(item)) return false;
        this->Append(item);
        return true;
    }
    template <class Range>
    void AddRange(const Range& items) {
        for (const auto& item : items) Add(item);
    }
    List<T> ToList() const {
        List<T> items;
        items.AddRange(*this);
        return items;
    }

    Detail::IndexIterator<const HashSet, const T> begin() const { return {this, 0}; }
    Detail::IndexIterator<const HashSet, const T> end() const { return {this, this->Count()}; }
};

}  // namespace Engine
