/*
 * Registers the bending and the straight skin as subtypes of their common base.
 */
#include "content/data/long_arrow_skin.h"

#include "engine/core/serialize.h"

namespace Code {

REGISTER_SUBTYPE(LongArrowSkinBase, LongArrowSkin);
REGISTER_SUBTYPE(LongArrowSkinBase, StraightArrowSkin);

}  // namespace Code
