#pragma once

#include "engine/core/list.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace Engine {

/// Draws nothing, but has the renderer make the textures of a screen that is about to come ready while it is active:
/// each is decoded beside the frames and uploaded, one a frame, before that screen's first frame needs them, and kept
/// for as long as it is listed here.
class TexturesAhead : public Drawable {
public:
    List<TexturePtr> Textures;

    void Draw(DrawList& list) override;
};

}  // namespace Engine
