#pragma once

#include <cstdint>
#include <vector>

namespace Code {

/// The generator's own source of chance. Saves refer to boards, so its sequence must never change.
class BoardRandom {
public:
    explicit BoardRandom(int seed) : _state(static_cast<std::uint32_t>(seed)) {}

    /// From `min` up to, but not including, `max`; `min` when there is no such number.
    int Next(int min, int max) {
        std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return max > min ? min + static_cast<int>((mixed ^ mixed >> 31) % static_cast<std::uint64_t>(max - min)) : min;
    }

    /// One of the items, of which there must be some.
    template <class T>
    T GetRandom(const std::vector<T>& items) {
        return items.at(Next(0, static_cast<int>(items.size())));
    }

    /// Takes one of the items out of the bag.
    template <class T>
    T Draw(std::vector<T>& bag) {
        std::swap(bag.at(Next(0, static_cast<int>(bag.size()))), bag.back());
        T item = bag.back();
        bag.pop_back();
        return item;
    }

private:
    std::uint64_t _state;
};

}  // namespace Code
