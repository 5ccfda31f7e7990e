#pragma once

#include "foundation/injection/service.h"

namespace Code {

class BlockedAreaZoneView;
class ConfigsProvider;
class EasterBasketLevelView;
class HalloweenCauldronLevelView;
class LevelArrowView;
class LevelPixelView;
class ParticleView;

/// Hands out the pooled views of the board. Each returns itself when it is disposed.
class ItemFactory : public Service {
public:
    Handle<LevelArrowView> GetLevelArrowView() const;
    /// With its dot hidden.
    Handle<LevelPixelView> GetLevelPixelView() const;
    Handle<EasterBasketLevelView> GetEasterBasketView() const;
    Handle<HalloweenCauldronLevelView> GetHalloweenCauldronView() const;
    Handle<BlockedAreaZoneView> GetBlockedAreaZoneView() const;

    Handle<ParticleView> SpawnHammerBoosterParticleView(Vector2 worldPosition) const;
    Handle<ParticleView> SpawnBombBoosterParticleView(Vector2 worldPosition) const;
    Handle<ParticleView> SpawnPumpkinBombBoosterParticleView(Vector2 worldPosition) const;
    Handle<ParticleView> SpawnArrowExplosionParticleView(Vector2 worldPosition) const;

    /// Destroys the views of cells and arrows, and the blocks of the win's wave, that wait in their pools: a big board
    /// leaves thousands, which only another level asks for again.
    void DrainPools() const;

private:
    ConfigsProvider& _configs = Inject();
};

}  // namespace Code
