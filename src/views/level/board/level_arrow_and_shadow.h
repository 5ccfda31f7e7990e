#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Code {

/// One arrow of a cell: a tinted sprite that turns, and over it an outline that does not.
class LevelArrowAndShadow : public Behaviour {
public:
    void Build();

    /// The arrow's place within its group of cells.
    void SetMainOffset(Vector2 offset) { _mainOffset = offset; }
    void SetSkinOffset(Vector2 offset) { _skinOffset = offset; }
    void ApplyOffsets();
    void SetSprites(const Sprite& arrow, const Sprite& shadow);
    void EnableObjects(bool arrow, bool shadow);
    void SetSortingOrder(int arrow, int shadow);
    void SetColor(Color color);
    void SetRotation(float degrees);

private:
    Handle<SpriteRenderer> _arrow;
    Handle<SpriteRenderer> _shadow;
    Vector2 _mainOffset{0, 0};
    Vector2 _skinOffset{0, 0};
};

}  // namespace Code
