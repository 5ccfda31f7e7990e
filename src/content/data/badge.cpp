/*
 * Looks up a badge's picture and name by zero-based tier: with three entries, tier 5 gets the
 * third.
 */
#include "content/data/badge.h"

namespace Code {

Sprite Badge::GetSprite(int tier) const {
    return Sprites.GetOr(tier, Sprites.Last());
}

std::string Badge::GetTerm(int tier) const {
    return Terms.GetOr(tier, Terms.Last());
}

}  // namespace Code
