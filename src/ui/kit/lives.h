#pragma once

#include "engine/ui/image.h"
#include "ui/kit/text_sprite_ids.h"

namespace Code {

/// What a level's lives are, the mistakes that it allows: hearts, the keys of a keys event's level, or the energy of a
/// journey whose levels spend it. Each is drawn with one picture wherever it shows: the board's bar, its shield, the
/// lose screen and its offers.
enum class LivesKind { Hearts, Keys, Energy };

namespace Lives {

/// One life that is left. A heart is the same picture as the hearts of the top bar that a start takes.
const char* Picture(LivesKind kind);
/// Draws one life on `image`, left or spent: a spent heart is the grey heart, a spent key or energy its picture greyed.
void Show(Image& image, LivesKind kind, bool isLeft);
/// The tag that writes one of them into a label.
TextSpriteID Tag(LivesKind kind);
/// The kind that a lose offer's flags name.
LivesKind Of(bool isHeart, bool isKey);

}  // namespace Lives
}  // namespace Code
