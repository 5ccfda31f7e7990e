/*
 * Draws one cell of a locked area as a cloud sprite with four rim sprites. Build creates the
 * renderers, Setup fills them, and SetSortingOrder layers them.
 */
#include "views/level/mechanics/blocked_area_cell_view.h"

#include "engine/scene/template.h"
#include "engine/world/sprite_renderer.h"

namespace Code {

REGISTER_TEMPLATE(BlockedAreaCellView);

void BlockedAreaCellView::Build() {
    Cloud = Self().Add<SpriteRenderer>();
    for (const char* side : {"Top", "Bottom", "Left", "Right"})
        Borders.Add(Self().AddChild(side).Add<SpriteRenderer>());
}

void BlockedAreaCellView::Setup(const Sprite& cloud, const List<Sprite>& borders, const List<bool>& shownBorders) {
    Cloud->SetSprite(cloud);
    // A pooled cell comes back with the alpha of 0 that the unlock animation left on it.
    Cloud->Color = Color::White();
    // shownBorders is indexed directly, so it needs an entry for each of the four sides.
    for (int side = 0; side < Borders.Count(); ++side) {
        Borders[side]->SetSprite(borders.GetOr(side));
        Borders[side]->Color = Color::White();
        Borders[side]->Self().SetActive(shownBorders[side]);
    }
}

void BlockedAreaCellView::SetSortingOrder(int cloud, int border) {
    Cloud->SortingOrder = cloud;
    for (const auto& side : Borders) side->SortingOrder = border;
}

}  // namespace Code
