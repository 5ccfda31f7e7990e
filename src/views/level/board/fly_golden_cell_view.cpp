/*
 * Builds a flying cell from a sprite, two trails and a particle effect that plays whenever the
 * cell is enabled. Setting a sprite shows it with the wide trail; an empty sprite hides both and
 * shows the narrow gold trail instead.
 */
#include "views/level/board/fly_golden_cell_view.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/trail_renderer.h"
#include "views/level/board/particle_view.h"

namespace Code {
namespace {

TrailRenderer& AddTrail(Node& parent, Color color, float width) {
    TrailRenderer& trail = parent.AddChild("Trail").Add<TrailRenderer>();
    trail.StartColor = color;
    trail.EndColor = color.WithAlpha(0);
    trail.StartWidth = width;
    return trail;
}

}  // namespace

REGISTER_TEMPLATE(FlyGoldenCellView);

void FlyGoldenCellView::Build() {
    _sprite = Self().AddChild("Sprite").Add<SpriteRenderer>();
    _trail = AddTrail(Self(), Color::Hex(0xFFE08A, 0.7f), 0.6f);
    _goldTrail = AddTrail(Self(), Color::Hex(0xFFC233), 0.35f);
    _particleView = Template<ParticleView>("GoldenTrail").Instantiate(Self());
    SetOrder(0);
}

void FlyGoldenCellView::OnEnable() {
    _particleView->PlayParticle();
}

void FlyGoldenCellView::SetOrder(int index) {
    constexpr int OrdersEach = 3;
    // Each cell takes three orders: particles, then trails, then sprite. Index 0 starts at
    // DefaultOrder and index 1 three above it, so cells do not interleave. The limit keeps the
    // topmost sprite below Layers::LevelOffers; cells past it share the last three orders.
    constexpr int MostApart = (Layers::LevelOffers - DefaultOrder) / OrdersEach - 1;
    const int order = DefaultOrder + OrdersEach * std::clamp(index, 0, MostApart);
    _particleView->SetSortingOrder(order);
    _trail->SortingOrder = _goldTrail->SortingOrder = order + 1;
    _sprite->SortingOrder = order + 2;
}

void FlyGoldenCellView::SetSprite(const Sprite& sprite) {
    const bool hasSprite = static_cast<bool>(sprite);
    _sprite->SetSprite(sprite);
    _sprite->SetEnabled(hasSprite);
    _trail->SetEnabled(hasSprite);
    _goldTrail->SetActive(!hasSprite);
}

void FlyGoldenCellView::SetSpriteScale(float scale) {
    _sprite->Self().SetLocalScale(scale);
    _trail->WidthMultiplier = scale;
}

void FlyGoldenCellView::ClearTrail() {
    _trail->Clear();
}

}  // namespace Code
