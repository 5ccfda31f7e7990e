/*
 * Registers the two sprite layouts with the serializer as `ISkinBase` subtypes.
 */
#include "content/data/skin.h"

#include "engine/core/serialize.h"

namespace Code {

REGISTER_SUBTYPE(ISkinBase, DefaultSkinBase);
REGISTER_SUBTYPE(ISkinBase, DirectionalSkinBase);

}  // namespace Code
