/*
 * Wraps a vector in an array whose indexing goes through one range check and whose iterators hold
 * a position instead of an address. Each dereference asks the collection again, so a range-for
 * keeps working when its body adds or removes items. Most searches rest on FindIndex, which gives
 * -1 for no match, and the others turn that into null, a fallback or a truth value. Sorting,
 * reversing and RemoveAll work on the vector directly, so their callbacks must not change the
 * list.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

namespace Engine {
namespace Detail {

/// Walks a collection by position, so that changing the collection during the walk is never undefined.
template <class Collection, class Item>
class IndexIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::remove_const_t<Item>;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    IndexIterator() = default;
    IndexIterator(Collection* collection, difference_type index) : _collection(collection), _index(index) {}

    // Goes through the checked access, so a position beyond the end is reported instead of read.
    Item& operator*() const { return _collection->ElementAt(_index); }
    Item* operator->() const { return &**this; }
    Item& operator[](difference_type offset) const { return *(*this + offset); }

    IndexIterator& operator+=(difference_type offset) {
        _index += offset;
        return *this;
    }
    IndexIterator& operator-=(difference_type offset) { return *this += -offset; }
    IndexIterator& operator++() { return *this += 1; }
    IndexIterator& operator--() { return *this += -1; }
    IndexIterator operator++(int) { return {_collection, _index++}; }
    IndexIterator operator--(int) { return {_collection, _index--}; }
    IndexIterator operator+(difference_type offset) const { return {_collection, _index + offset}; }
    IndexIterator operator-(difference_type offset) const { return {_collection, _index - offset}; }
    friend IndexIterator operator+(difference_type offset, const IndexIterator& it) { return it + offset; }
    difference_type operator-(const IndexIterator& other) const { return _index - other._index; }

    /// Every position past a collection that has shrunk is its end.
    bool operator==(const IndexIterator& other) const {
        // A range-for takes its end once. If the end was 5 and the list shrinks to 3 items,
        // position 3 equals it and the loop stops; if the list grows, the loop still stops at 5.
        // Equal positions are settled first, so two default iterators compare without touching
        // their null collection.
        return _index == other._index || (_index >= _collection->Count() && other._index >= _collection->Count());
    }
    // Orders by position alone, without the rule above for positions past the end.
    auto operator<=>(const IndexIterator& other) const { return _index <=> other._index; }

private:
    Collection* _collection = nullptr;
    difference_type _index = 0;
};

/// Keeps List<bool> clear of the packed std::vector<bool>.
struct BoolCell {
    BoolCell(bool value = false) : Value(value) {}
    // Converting to a reference lets the accessors of List<bool> return a real bool& into the
    // storage, which the packed vector cannot offer.
    operator bool&() { return Value; }
    operator const bool&() const { return Value; }
    bool operator==(const BoolCell& other) const { return Value == other.Value; }
    bool Value;
};

}  // namespace Detail

/// A growable array whose every access is checked. Works with range-for and the standard algorithms.
template <class T>
class List {
public:
    using value_type = T;
    using iterator = Detail::IndexIterator<List, T>;
    using const_iterator = Detail::IndexIterator<const List, const T>;

    List() = default;
    List(std::initializer_list<T> items) : _items(items.begin(), items.end()) {}
    static List Filled(int count, const T& value = T()) {
        List list;
        list.Resize(count, value);
        return list;
    }

    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    bool HasIndex(long long index) const { return index >= 0 && index < Count(); }

    T& operator[](long long index) { return _items[Checked(index)]; }
    const T& operator[](long long index) const { return _items[Checked(index)]; }
    /// An array indexed by an enumeration.
    template <class Enum>
        requires std::is_enum_v<Enum>
    T& operator[](Enum index) {
        return _items[Checked(static_cast<long long>(index))];
    }
    template <class Enum>
        requires std::is_enum_v<Enum>
    const T& operator[](Enum index) const {
        return _items[Checked(static_cast<long long>(index))];
    }
    T& ElementAt(long long index) { return (*this)[index]; }
    const T& ElementAt(long long index) const { return (*this)[index]; }
    // Returns a copy, so the fallback may be a temporary.
    T GetOr(long long index, const T& fallback = T()) const { return HasIndex(index) ? (*this)[index] : fallback; }
    T& First() { return (*this)[0]; }
    const T& First() const { return (*this)[0]; }
    // On an empty list this asks for index -1, which the check refuses.
    T& Last() { return (*this)[Count() - 1]; }
    const T& Last() const { return (*this)[Count() - 1]; }
    T* Data() { return _items.data(); }
    const T* Data() const { return _items.data(); }

    // A sink: what is passed in is moved into the list.
    T& Add(T item) { return _items.emplace_back(std::move(item)); }  // NOLINT(performance-unnecessary-value-param)
    template <class Range>
    void AddRange(const Range& items) {
        // A list may be added to itself: the end is taken before the first Add(), so [1, 2]
        // becomes [1, 2, 1, 2].
        for (const auto& item : items) Add(item);
    }
    void Insert(int index, T item) {
        // The position just past the last item is allowed and appends; beyond that the check
        // applies.
        _items.insert(_items.begin() + (index == Count() ? index : Checked(index)), std::move(item));
    }
    /// Takes an item out and returns it.
    T RemoveAt(int index) {
        // The checked access comes first, so the unchecked erase below gets a valid index. Later
        // items move down by one, which makes taking from the front of a long list costly.
        T item = std::move((*this)[index]);
        _items.erase(_items.begin() + index);
        return item;
    }
    T RemoveFirst() { return RemoveAt(0); }
    T RemoveLast() { return RemoveAt(Count() - 1); }
    bool Remove(const T& item) {
        // Removes the first equal item only. The argument may refer to an item of this list, as it
        // is not read again after the search.
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    template <class Predicate>
    int RemoveAll(const Predicate& matches) {
        return static_cast<int>(std::erase_if(_items, matches));
    }
    void Clear() { _items.clear(); }
    // A negative count turns into a huge size, which the vector refuses with std::length_error.
    // Shrinking drops items from the end, and `value` fills only the places that are new.
    void Resize(int count, const T& value = T()) { _items.resize(static_cast<size_t>(count), value); }
    void Reserve(int count) { _items.reserve(static_cast<size_t>(count)); }
    void Reverse() { std::reverse(_items.begin(), _items.end()); }

    /// Stable. `less` must be a strict weak order.
    template <class Less = std::less<>>
    void Sort(Less less = {}) {
        std::stable_sort(_items.begin(), _items.end(), less);
    }
    template <class KeyOf>
    void SortBy(KeyOf key) {
        // The key is worked out twice for each comparison, so it should be cheap. Items with equal
        // keys keep their order.
        Sort([&](const T& a, const T& b) { return key(a) < key(b); });
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        return FindIndex([&](const T& other) { return other == item; });
    }
    template <class Predicate>
    int FindIndex(const Predicate& matches) const {
        // The count is read again each time round, so a predicate that shrinks the list ends the
        // search instead of running past the end.
        for (int i = 0; i < Count(); ++i) {
            if (matches((*this)[i])) return i;
        }
        return -1;
    }
    /// The first match, or null. The pointer lasts until the list changes.
    template <class Predicate>
    T* Find(const Predicate& matches) {
        const int index = FindIndex(matches);
        return index < 0 ? nullptr : &(*this)[index];
    }
    template <class Predicate>
    const T* Find(const Predicate& matches) const {
        // Borrows the other overload, which changes nothing itself, and the result is const again.
        return const_cast<List*>(this)->Find(matches);
    }
    /// A copy of the first match, or the fallback: the way to search a list of handles or refs.
    template <class Predicate>
    T FindOr(const Predicate& matches, const T& fallback = T()) const {
        // No match gives -1, which GetOr() takes as out of range and answers with the fallback.
        return GetOr(FindIndex(matches), fallback);
    }
    template <class Predicate>
    bool Any(const Predicate& matches) const {
        return FindIndex(matches) >= 0;
    }
    template <class Predicate>
    bool All(const Predicate& matches) const {
        // Stops at the first item that fails. An empty list has none, so the answer is true.
        return !Any([&](const T& item) { return !matches(item); });
    }
    template <class Predicate>
    int CountIf(const Predicate& matches) const {
        int count = 0;
        for (const T& item : *this) count += matches(item) ? 1 : 0;
        return count;
    }
    template <class Predicate>
    List Where(const Predicate& matches) const {
        List found;
        for (const T& item : *this) {
            if (matches(item)) found.Add(item);
        }
        return found;
    }
    template <class Transform>
    auto Select(Transform transform) const {
        // The decayed result type makes the new list hold values: a transform returning const
        // std::string& gives a List<std::string>.
        List<std::decay_t<std::invoke_result_t<Transform&, const T&>>> results;
        for (const T& item : *this) results.Add(transform(item));
        return results;
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, Count()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Count()}; }

    bool operator==(const List& other) const { return _items == other._items; }

private:
    size_t Checked(long long index) const {
        // One comparison covers both ends, since -1 becomes the largest size_t and so exceeds any
        // size. The error gets the index as it was passed.
        if (static_cast<size_t>(index) >= _items.size()) ThrowIndexOutOfRange(index, Count());
        return static_cast<size_t>(index);
    }

    std::vector<std::conditional_t<std::is_same_v<T, bool>, Detail::BoolCell, T>> _items;
};

}  // namespace Engine
