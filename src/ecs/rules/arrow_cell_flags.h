/*
 * Packs the looks of an arrow view into one int, a bit for each, with helpers that return a new
 * value rather than change their argument.
 */
#pragma once

namespace Code {

// The looks that an arrow view can wear, several at once.
enum class ArrowCellFlags {
    None = 0,
    Golden = 1,
    Hidden = 2,
    HardSecret = 4,
    Event = 8,
    Timer = 16,
    Bomb = 32,
    BombEvent = 64,
    EasterEgg = 128,
    Long = 256,
    HalloweenIngredient = 512,
};

constexpr ArrowCellFlags operator|(ArrowCellFlags a, ArrowCellFlags b) {
    return static_cast<ArrowCellFlags>(static_cast<int>(a) | static_cast<int>(b));
}

namespace ArrowClasses {

constexpr ArrowCellFlags AddFlags(ArrowCellFlags source, ArrowCellFlags newFlags) {
    return source | newFlags;
}

constexpr ArrowCellFlags ClearFlags(ArrowCellFlags source, ArrowCellFlags flagsToRemove) {
    return static_cast<ArrowCellFlags>(static_cast<int>(source) & ~static_cast<int>(flagsToRemove));
}

// True when the two share at least one bit: for 5 and 3, clearing leaves 4, so true. `None` gives
// false.
constexpr bool HasAnyFlag(ArrowCellFlags source, ArrowCellFlags check) {
    return ClearFlags(source, check) != source;
}

// True only when the whole of `check` is there: 5 | 3 is 7, not 5, so false. `None` gives true.
constexpr bool HasFlags(ArrowCellFlags source, ArrowCellFlags check) {
    return (source | check) == source;
}

}  // namespace ArrowClasses
}  // namespace Code
