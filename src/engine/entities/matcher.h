/*
 * Describes which entities to pick as three bit masks over component indices: all required, at
 * least one required, and none allowed. Matchers build such a filter step by step, each call
 * returning a new matcher, and triggers add whether entering or leaving counts. Everything is
 * constexpr, so filters can be built at compile time.
 */
#pragma once

#include <concepts>
#include <cstdint>

namespace Engine {

// A set of component indices.
class ComponentMask {
public:
    // Two words of 64 bits. An index must be from 0 to 127, as the methods do not check it.
    static constexpr int Capacity = 128;

    constexpr bool Has(int index) const { return (_words[index / 64] & Bit(index)) != 0; }
    constexpr void Add(int index) { _words[index / 64] |= Bit(index); }
    constexpr void Remove(int index) { _words[index / 64] &= ~Bit(index); }
    constexpr bool IsEmpty() const { return (_words[0] | _words[1]) == 0; }

    constexpr bool Overlaps(const ComponentMask& other) const {
        return ((_words[0] & other._words[0]) | (_words[1] & other._words[1])) != 0;
    }

    constexpr ComponentMask operator|(ComponentMask other) const {
        other._words[0] |= _words[0];
        other._words[1] |= _words[1];
        return other;
    }

    constexpr bool operator==(const ComponentMask&) const = default;

private:
    // Index 70 lands in word 1 as bit 6. The one must be 64 bits wide before the shift, or the
    // upper half of a word would be out of reach.
    static constexpr uint64_t Bit(int index) { return uint64_t{1} << (index % 64); }

    uint64_t _words[2] = {};
};

struct ComponentFilter {
    ComponentMask All, Any, None;

    constexpr ComponentMask Mentioned() const { return All | Any | None; }

    constexpr bool Matches(const ComponentMask& held) const {
        // Adding `All` to `held` changes nothing exactly when `held` has all of it. An empty `Any`
        // has to be let through explicitly, since nothing overlaps an empty mask. With All {1},
        // Any {2, 3} and None {4}, held {1, 3} matches, while {1} and {1, 3, 4} do not.
        return (held | All) == held && (Any.IsEmpty() || held.Overlaps(Any)) && !held.Overlaps(None);
    }

    constexpr bool operator==(const ComponentFilter&) const = default;
};

// What a collector waits for. Replacing a component counts both as a removal and as an addition.
template <class E>
struct Trigger {
    ComponentFilter Filter;
    bool OnAdded;
    bool OnRemoved;
};

// Picks entities of type E by their components: `AllOf(a, b).AnyOf(c, d).NoneOf(e)`.
template <class E>
struct Matcher {
    ComponentFilter Filter;

    static constexpr Matcher Of(int index) {
        Matcher matcher;
        matcher.Filter.All.Add(index);
        return matcher;
    }

    constexpr Matcher AllOf(std::same_as<Matcher> auto... parts) const {
        return {{(Filter.All | ... | parts.Filter.All), Filter.Any, Filter.None}};
    }

    constexpr Matcher AnyOf(std::same_as<Matcher> auto... parts) const {
        // Only the `All` mask of each part is read, here and in `AllOf` and `NoneOf`, which is
        // where `Of` puts its index.
        return {{Filter.All, (Filter.Any | ... | parts.Filter.All), Filter.None}};
    }

    constexpr Matcher NoneOf(std::same_as<Matcher> auto... parts) const {
        return {{Filter.All, Filter.Any, (Filter.None | ... | parts.Filter.All)}};
    }

    constexpr Trigger<E> Added() const { return {Filter, true, false}; }
    constexpr Trigger<E> Removed() const { return {Filter, false, true}; }
    constexpr Trigger<E> AddedOrRemoved() const { return {Filter, true, true}; }
};

// The base of a context's class of matchers.
template <class E>
struct Matchers {
    static constexpr Matcher<E> AllOf(auto... parts) { return Matcher<E>().AllOf(parts...); }
    static constexpr Matcher<E> AnyOf(auto... parts) { return Matcher<E>().AnyOf(parts...); }
};

}  // namespace Engine
