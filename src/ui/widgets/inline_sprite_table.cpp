/*
 * Installs, at startup, the table that turns a sprite's number in a text into its picture. The
 * number is the entry's position, so a new entry belongs at the end: one put before the coin would
 * take number 2 and push the coin to 3.
 */
#include "engine/text/inline_sprites.h"
#include "foundation/prelude.h"
#include "ui/kit/lives.h"

namespace Code {
namespace {

// What <sprite=N> shows. `TextSpriteIds` names the numbers that the game's code uses.
constexpr InlineSprites::Entry Table[] = {
    {"glyph/play-circle-fill", true},  // 0
    {"glyph/clock-fill", true},        // 1
    {"emoji/coin"},                    // 2
    {"emoji/admission-tickets"},       // 3
    {"emoji/wrapped-gift"},            // 4
    {"glyph/lock-fill", true},         // 5
    {"ui/golden_tile_won"},            // 6
    {"glyph/copy-fill", true},         // 7
    {"emoji/pick"},                    // 8
    {"emoji/snowflake"},               // 9
    {"emoji/star"},                    // 10
    {"glyph/images-fill", true},       // 11
    {"emoji/high-voltage"},            // 12
    {"emoji/key"},                     // 13
    {Lives::StockHeart},               // 14
};

// The table is a compile-time constant, so it is ready whatever the order in which startup code
// runs.
RUN_AT_STARTUP(InlineSprites::Install(Table));

}  // namespace
}  // namespace Code
