#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class DrawList;

/// An unseen shape in the world. A sprite renderer can ask to show only inside, or only outside, all enabled masks.
class SpriteMask : public Behaviour {
public:
    Engine::Sprite Sprite;

    static void DrawShapes(DrawList& list);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
