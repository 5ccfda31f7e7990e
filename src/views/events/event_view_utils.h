#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

namespace EventViewUtils {

/// The seconds until an end, never below 0.
inline int GetRemainingTime(const Function<int()>& getTimeFunc, int currentTime) {
    return std::max(0, getTimeFunc() - currentTime);
}

/// Whether a place in a table earns a medal of its own: the first three do.
inline bool HasPlaceMedal(int place) {
    return place >= 1 && place <= 3;
}
/// The medal of a place in a table: gold, silver and bronze for the first three, which bear their number, and a
/// plain steel one for the rest, whose face is left bare for the place to be written on it (`PlaceMedalFace`).
inline Sprite PlaceMedal(int place) {
    static const std::array medals{Sprite("emoji/1st-place-medal"), Sprite("emoji/2nd-place-medal"),
                                   Sprite("emoji/3rd-place-medal")};
    return HasPlaceMedal(place) ? medals[place - 1] : Sprite("ui/place_medal");
}
/// Where the plain medal's face lies, from the centre of its picture and in parts of its side, and how wide it is.
inline constexpr Vector2 PlaceMedalFace{0, -0.19f};
inline constexpr float PlaceMedalFaceWidth = 0.47f;

}  // namespace EventViewUtils

}  // namespace Code
