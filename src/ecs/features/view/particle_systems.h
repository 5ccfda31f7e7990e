#pragma once

#include "ecs/item_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "engine/scene/template.h"
#include "foundation/injection/service.h"

namespace Code {

class ItemFactory;

/// Plays the effects that other systems ask for, with their sound and haptic.
class CreateParticleSystem : public Service, public System {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_requests; }
    Handle<ParticleView> Spawn(ParticleType type, Vector2 position) const;
    void PlaySound(ParticleType type) const;

    BoardServices& _board = Inject();
    ItemFactory& _factory = Inject();
    Group<ItemEntity>& _requests = _board.Items.GetGroup(
        ItemMatcher::AllOf(ItemMatcher::ParticleType, ItemMatcher::ItemPosition).NoneOf(ItemMatcher::ParticleView));
};

/// Returns the view of every item whose `Timer` has run out, and at the end of the level all others.
class CleanupParticleViewSystem : public Service, public System {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_playing; }
    void TearDown() override;

    ItemContext& _items = Inject();
    Group<ItemEntity>& _playing =
        _items.GetGroup(ItemMatcher::AllOf(ItemMatcher::ParticleView).NoneOf(ItemMatcher::Cleanup));
};

/// Lets golden and event cells glint, a few at a time.
class UpdateGoldSparkParticlesSystem : public Service, public System {
    using Cell = LevelImageMatcher;

    static constexpr int MaxSparks = 30;

    struct ParticleData {
        Handle<ParticleView> Spark;
        int CellIndex = 0;
        float TimeLeft = 0;
    };

    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void ExpireSparks();
    void SpawnSparks();
    Template<ParticleView> SparkOf(const LevelImageEntity& cell) const;

    BoardServices& _board = Inject();
    Group<LevelImageEntity>& _glinting = _board.Cells.GetGroup(
        Cell::AllOf(Cell::UniqueId, Cell::PlaysSparksParticle, Cell::GridPosition).NoneOf(Cell::UnlockedArrow));
    List<ParticleData> _data;
    List<bool> _takenPositions;  // by cell index
    List<Handle<LevelImageEntity>> _validPositions;
};

}  // namespace Code
