#pragma once

#include "engine/core/random.h"
#include "foundation/prelude.h"

namespace Code::RandomExtensions {

/// Of a list or a set. An empty one gives the default value; with fewer than two elements nothing is drawn.
template <class Collection>
auto GetRandom(const Collection& items, RandomStream& random = Random::Stream()) {
    using Item = std::remove_cvref_t<decltype(items.ElementAt(0))>;
    if (items.IsEmpty()) return Item();
    return Item(items.ElementAt(items.Count() == 1 ? 0 : random.Range(0, items.Count())));
}

template <class T>
void Shuffle(List<T>& items, RandomStream& random = Random::Stream()) {
    for (int left = items.Count(); left > 1; --left) std::swap(items[random.Range(0, left)], items[left - 1]);
}

}  // namespace Code::RandomExtensions
