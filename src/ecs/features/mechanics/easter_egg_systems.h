#pragma once

#include "ecs/easter_baskets_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

// Eggs lie among the arrows, and fly to their baskets when tapped. In a cauldron level they are its ingredients.

namespace Code {

class EasterBasketLevelView;
class FlyGoldenCellView;

/// Deals the eggs out to their baskets, once for a level.
class SetupEasterEggsSystem : public Service, public System {
    void Execute() override;
    void TearDown() override { _isDone = false; }

    void Place(int cellIndex, int spriteIndex, int basketKey);

    BoardServices& _board = Inject();
    bool _isDone = false;
};

/// Makes an egg pulse once one of its sides is free.
class AnimateReadyEasterEggsSystem : public Service, public System {
public:
    Event<Handle<LevelImageEntity>> OnEggOpened;

private:
    void Execute() override;
    void TearDown() override { _ready.Clear(); }

    BoardServices& _board = Inject();
    HashSet<int> _ready;
};

/// Lifts an egg off its cell, and books it with its basket.
class ProcessEasterEggsClickSystem : public Service, public ReactiveSystem<LevelImageEntity> {
public:
    ProcessEasterEggsClickSystem();

private:
    bool Filter(Handle<LevelImageEntity> cell) const override { return cell->hasEasterEggBasketIndex(); }
    void React(const List<Handle<LevelImageEntity>>& eggs) override;
    void TearDown() override { _collected.Clear(); }

    BoardServices& _board = Inject();
    EasterBasketsContext& _baskets = Inject();
    HashSet<int> _collected;
};

/// Counts the booked eggs into their basket, and flies them there.
class ProcessEasterBasketEggEntrySystem : public Service, public ReactiveSystem<EasterBasketsEntity> {
public:
    ProcessEasterBasketEggEntrySystem() { Watch(_baskets, EasterBasketsMatcher::ReceivedEggData.Added()); }

private:
    using Basket = Handle<EasterBasketsEntity>;

    bool Filter(Basket basket) const override;
    void React(const List<Basket>& baskets) override;
    void TearDown() override;

    /// Takes the last booked egg, and saves it as being inside.
    ReceivedEggData Credit(EasterBasketsEntity& basket);
    Promise<> Receive(Basket basket, ReceivedEggData data);
    Promise<> AnimateEggToBasket(Vector2 start, const EasterBasketsEntity& basket);

    BoardServices& _board = Inject();
    EasterBasketsContext& _baskets = Inject();
    List<Handle<FlyGoldenCellView>> _inFlight;
};

}  // namespace Code
