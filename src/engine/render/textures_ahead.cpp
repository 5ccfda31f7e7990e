/*
 * Each draw hands the listed textures, none null, to `AddAhead` in order.
 */
#include "engine/render/textures_ahead.h"

#include "engine/render/draw_list.h"

namespace Engine {

void TexturesAhead::Draw(DrawList& list) {
    for (const TexturePtr& texture : Textures) list.AddAhead(*texture);
}

}  // namespace Engine
