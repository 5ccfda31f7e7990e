#pragma once

#include "foundation/prelude.h"

namespace Code {

/// What List, HashSet and Dictionary do not do themselves.
namespace CollectionsExtensions {

/// Removes one occurrence of each item.
template <class Collection, class Range>
void RemoveRange(Collection& collection, const Range& items) {
    for (const auto& item : items) collection.Remove(item);
}

template <class T>
T Pop(List<T>& list) {
    if (list.IsEmpty()) throw std::logic_error("Attempting to pop item on empty list.");
    return list.RemoveLast();
}

}  // namespace CollectionsExtensions

namespace DictionaryExtensions {

/// Never overwrites.
template <class K, class V>
void AddRange(Dictionary<K, V>& dictionary, const Dictionary<K, V>& additions) {
    for (const auto& [key, value] : additions) dictionary.TryAdd(key, value);
}

}  // namespace DictionaryExtensions
}  // namespace Code
