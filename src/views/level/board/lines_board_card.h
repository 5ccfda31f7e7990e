#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Code {

/// The card that a Lines board lies on, as the tiles of an arrow board do: white, on a lip and a soft shadow, under
/// the dots and the arrows.
class LinesBoardCard : public Behaviour {
public:
    /// Round the board's cells, in world units.
    static constexpr float Margin = 0.24f;

    /// What it covers of the world, its lip included, under a board that covers this rectangle.
    static Rect Bounds(Rect board);

    void Build();
    /// Lays it under a board that covers this rectangle of the world.
    void Fit(Rect board);
    /// It goes before the picture is uncovered, which fills the ground round the board.
    void FadeOut(float duration, Ease ease = Ease::Linear);
    void Reset();
    /// The white of the card, over its lip and shadow.
    const SpriteRenderer& Face() const { return *_face; }

private:
    Handle<SpriteRenderer> _shadow;
    Handle<SpriteRenderer> _lip;
    Handle<SpriteRenderer> _face;
    Tween _fade;
};

}  // namespace Code
