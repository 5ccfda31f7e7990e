/*
 * Draws one arrow from two child sprites that share a position, while tint and rotation reach the
 * arrow alone. The offsets are only stored when set, so `ApplyOffsets` has to follow them.
 */
#include "views/level/board/level_arrow_and_shadow.h"

#include "engine/scene/template.h"
#include "engine/world/sprite_renderer.h"

namespace Code {

REGISTER_TEMPLATE(LevelArrowAndShadow);

void LevelArrowAndShadow::Build() {
    _arrow = Self().AddChild("Arrow").Add<SpriteRenderer>();
    _shadow = Self().AddChild("Shadow").Add<SpriteRenderer>();
}

// The offsets add up: a main one of (1, 0) and a skin one of (0, 0.1) put both sprites at (1,
// 0.1).
void LevelArrowAndShadow::ApplyOffsets() {
    _arrow->Self().SetLocalPosition(_mainOffset + _skinOffset);
    _shadow->Self().SetLocalPosition(_mainOffset + _skinOffset);
}

void LevelArrowAndShadow::SetSprites(const Sprite& arrow, const Sprite& shadow) {
    _arrow->SetSprite(arrow);
    _shadow->SetSprite(shadow);
}

void LevelArrowAndShadow::EnableObjects(bool arrow, bool shadow) {
    _arrow->SetEnabled(arrow);
    _shadow->SetEnabled(shadow);
}

void LevelArrowAndShadow::SetSortingOrder(int arrow, int shadow) {
    _arrow->SortingOrder = arrow;
    _shadow->SortingOrder = shadow;
}

void LevelArrowAndShadow::SetColor(Color color) {
    _arrow->Color = color;
}

void LevelArrowAndShadow::SetRotation(float degrees) {
    _arrow->Self().SetLocalRotation(degrees);
}

}  // namespace Code
