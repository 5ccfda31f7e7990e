/*
 * Keeps a list of the enabled masks, which each joins and leaves by itself, and draws their
 * sprites as one shape into the mask that the caller has begun on the draw list.
 */
#include "engine/world/sprite_mask.h"

#include "engine/core/static.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace Engine {

namespace {

Static<std::vector<Handle<SpriteMask>>> masks;

}  // namespace

void SpriteMask::DrawShapes(DrawList& list) {
    list.SetMaterial({});
    for (const Handle<SpriteMask>& mask : *masks) {
        if (!mask || !mask->Sprite) continue;
        list.SetTransform(mask->Self().LocalToWorld());
        list.AddSprite(mask->Sprite, mask->Sprite.Bounds(), {1, 1, 1, 1});
    }
}

void SpriteMask::OnEnable() {
    masks->emplace_back(this);
}

void SpriteMask::OnDisable() {
    // Handles that have gone empty are swept out along with this mask's own.
    std::erase_if(*masks, [this](const Handle<SpriteMask>& mask) { return !mask || mask.Get() == this; });
}

}  // namespace Engine
