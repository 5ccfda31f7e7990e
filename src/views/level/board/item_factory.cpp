#include "views/level/board/item_factory.h"

#include "content/configs/configs_provider.h"
#include "content/configs/merge_views_config.h"
#include "engine/render/camera.h"
#include "foundation/pools/object_pool.h"
#include "views/level/board/level_arrow_and_shadow.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/level_pixel_view.h"
#include "views/level/board/particle_view.h"
#include "views/level/mechanics/blocked_area_zone_view.h"
#include "views/level/mechanics/halloween_cauldron_level_view.h"

namespace Code {
namespace {

template <class View>
Handle<View> Spawn(const Template<View>& original, Vector2 position = {0, 0}) {
    return ObjectPool::CreatePoolAndSpawn(original, nullptr, position);
}

// The fuse burns on its cell, and the blast spreads whole on the screen from as near it as the window leaves room:
// a bomb at the window's edge, as a board wider than the window has, is not seen to blow up half off the screen. Where
// the window is narrower than the blast, as a phone's zoomed right in, the blast fills it across from as near its cell
// as it can, rather than from one side of it.
Handle<ParticleView> WithBlastInView(Handle<ParticleView> view) {
    if (!view) return view;
    Vector2 offset{0, 0};
    if (const Handle<Camera> camera = Camera::Main()) {
        const Rect window = camera->VisibleRect();
        const Vector2 reach(ParticleView::BlastReach);
        const Vector2 low = window.Min + reach;
        const Vector2 high = window.Max() - reach;
        const Vector2 position = view->Self().Position();
        offset = glm::clamp(position, glm::min(low, high), glm::max(low, high)) - position;
    }
    view->SetCuedOffset(offset);
    return view;
}

}  // namespace

REGISTER_SERVICE(ItemFactory);

Handle<LevelArrowView> ItemFactory::GetLevelArrowView() const {
    return Spawn(_configs.MergeViewsConfig->LevelArrowView);
}

Handle<LevelPixelView> ItemFactory::GetLevelPixelView() const {
    const auto view = Spawn(_configs.MergeViewsConfig->LevelPixelView);
    view->SetScale(1);
    view->ActivateCellGo(false);
    return view;
}

Handle<EasterBasketLevelView> ItemFactory::GetEasterBasketView() const {
    return Spawn(_configs.MergeViewsConfig->EasterBasketLevelView);
}

Handle<HalloweenCauldronLevelView> ItemFactory::GetHalloweenCauldronView() const {
    return Spawn(_configs.MergeViewsConfig->HalloweenCauldronLevelView);
}

Handle<BlockedAreaZoneView> ItemFactory::GetBlockedAreaZoneView() const {
    return Spawn(_configs.MergeViewsConfig->BlockedAreaZoneView);
}

Handle<ParticleView> ItemFactory::SpawnHammerBoosterParticleView(Vector2 worldPosition) const {
    return Spawn(_configs.MergeViewsConfig->HammerBoosterParticle, worldPosition);
}

Handle<ParticleView> ItemFactory::SpawnBombBoosterParticleView(Vector2 worldPosition) const {
    return WithBlastInView(Spawn(_configs.MergeViewsConfig->BombBoosterParticle, worldPosition));
}

Handle<ParticleView> ItemFactory::SpawnPumpkinBombBoosterParticleView(Vector2 worldPosition) const {
    return WithBlastInView(Spawn(_configs.MergeViewsConfig->PumpkinBombBoosterParticle, worldPosition));
}

Handle<ParticleView> ItemFactory::SpawnArrowExplosionParticleView(Vector2 worldPosition) const {
    return Spawn(_configs.MergeViewsConfig->ArrowExplosionParticle, worldPosition);
}

void ItemFactory::DrainPools() const {
    ObjectPool::Drain(_configs.MergeViewsConfig->LevelArrowView);
    ObjectPool::Drain(_configs.MergeViewsConfig->LevelPixelView);
    ObjectPool::Drain(Template<LevelArrowAndShadow>::Default());
}

}  // namespace Code
