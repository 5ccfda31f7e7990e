#pragma once

#include "engine/core/random.h"
#include "foundation/prelude.h"

namespace Code {

/// A bag that deals each of its elements once, in random order. Adding to it makes all of them drawable again.
template <class T>
class FisherYatesShuffle {
public:
    explicit FisherYatesShuffle(const List<T>& source = {}) { AddRange(source); }
    /// Draws from the caller's stream, which must outlive the bag.
    explicit FisherYatesShuffle(RandomStream& random) : _random(&random) {}

    int Count() const { return _source.Count(); }
    bool HasRandomValue() const { return _borderIndex > 0; }

    void Add(T item) {
        _source.Add(std::move(item));
        Reset();
    }
    template <class Range>
    void AddRange(const Range& items) {
        _source.AddRange(items);
        Reset();
    }
    void Reset() { _borderIndex = Count(); }
    void Clear() {
        _source.Clear();
        Reset();
    }

    /// The default value once all have been dealt.
    T GetRandomValue() {
        if (!HasRandomValue()) return T();
        const int drawn = _random->Range(0, _borderIndex);
        --_borderIndex;
        std::swap(_source[drawn], _source[_borderIndex]);
        return _source[_borderIndex];
    }

    /// Makes an element already dealt drawable again, the others staying dealt.
    void PutBack(const T& item) {
        for (int i = _borderIndex; i < Count(); ++i) {
            if (!(_source[i] == item)) continue;
            std::swap(_source[i], _source[_borderIndex]);
            ++_borderIndex;
            return;
        }
    }

private:
    RandomStream* _random = &Random::Stream();
    List<T> _source;
    /// The elements from here on have been dealt.
    int _borderIndex = 0;
};

}  // namespace Code
