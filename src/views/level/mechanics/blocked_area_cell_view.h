#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Code {

/// The cloud over one cell of a locked area, with a rim on each side where the area ends.
class BlockedAreaCellView : public Behaviour {
public:
    /// Top, bottom, left and right: the order of the borders.
    static constexpr Vector2Int Sides[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

    Handle<SpriteRenderer> Cloud;
    List<Handle<SpriteRenderer>> Borders;

    void Build();
    void Setup(const Sprite& cloud, const List<Sprite>& borders, const List<bool>& shownBorders);
    void SetSortingOrder(int cloud, int border);
};

}  // namespace Code
