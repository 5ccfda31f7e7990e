#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace Code {

/// What a level's lives are, the mistakes that it allows: hearts, the keys of a keys event's level, or the energy of a
/// journey whose levels spend it. Each is drawn with one picture wherever it shows: the board's bar, its shield, the
/// lose screen and its offers. A level's hearts are the red hearts of the board's bar, spent ones grey; the stock of
/// hearts that starts levels is a sparkling pink heart, so that neither is taken for the other where both show.
enum class LivesKind { Hearts, Keys, Energy };

namespace Lives {

/// How opaque a spent heart is drawn, a little paler than those left.
constexpr float SpentHeartAlpha = 0.7f;

/// One life that is left.
const char* Picture(LivesKind kind);
/// The hearts of the menu's bar, that a level's start takes and that come back with time.
inline constexpr const char* StockHeart = "emoji/sparkling-heart";
const char* TopBarHeart();
/// Draws one life on `image`, left or spent: a spent heart is the grey heart, a spent key or energy its picture greyed.
void Show(Image& image, LivesKind kind, bool isLeft);
/// The kind that a lose offer's flags name.
LivesKind Of(bool isHeart, bool isKey);

/// How long after the one before it each life still held hops, as a mistake that costs nothing passes them by.
constexpr float KeptHopsBetween = 0.06f;
/// The little hop of a life still held, for one use of its view, `delay` after now: a heart and a unit of energy hop
/// alike.
Tween HopKept(Node& life, float delay, Owner use);

}  // namespace Lives
}  // namespace Code
