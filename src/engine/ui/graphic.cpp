#include "engine/ui/graphic.h"

#include "engine/scene/node.h"

namespace Engine {

float Graphic::Alpha() const { return Color.A; }

void Graphic::SetAlpha(float alpha) { Color.A = alpha; }

bool Graphic::Catches(Vector2 point) const { return RaycastTarget && Self().LocalRect().Contains(point); }

}  // namespace Engine
