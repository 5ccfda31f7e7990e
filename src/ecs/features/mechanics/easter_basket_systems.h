#pragma once

#include "ecs/easter_baskets_context.h"
#include "ecs/input_context.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class BoostersController;
class EasterBasketLevelView;
class ItemFactory;
class SceneObjectContainer;

/// Gives each unopened basket its view, with the eggs that it holds already.
class CreateEasterBasketViewsSystem : public Service, public System {
    using Basket = EasterBasketsMatcher;

    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_waiting; }
    void TearDown() override;

    Handle<EasterBasketLevelView> SpawnView() const;
    void Fill(EasterBasketsEntity& basket) const;

    BoardServices& _board = Inject();
    EasterBasketsContext& _baskets = Inject();
    ItemFactory& _factory = Inject();
    Group<EasterBasketsEntity>& _waiting =
        _baskets.GetGroup(Basket::AllOf(Basket::GridPosition).NoneOf(Basket::UnlockedBasket, Basket::EasterBasketView));
};

/// A touch that starts or ends on a basket clicks it.
class ProcessEasterBasketTouchSystem : public Service, public ReactiveSystem<InputEntity> {
public:
    ProcessEasterBasketTouchSystem() { Watch(_board.Input, InputMatcher::TouchEndPosition.Added()); }

private:
    bool Filter(Handle<InputEntity>) const override;
    void React(const List<Handle<InputEntity>>&) override;

    BoardServices& _board = Inject();
    EasterBasketsContext& _baskets = Inject();
};

/// Opens a full basket, which clears the cells around it, or a full cauldron, which is a free magnet.
class ProcessEasterBasketClickSystem : public Service, public System {
    using Basket = EasterBasketsMatcher;

    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_clicked; }

    bool MustWait(const EasterBasketsEntity& basket) const;
    void ShowNotFull(const EasterBasketsEntity& basket, int fillCount) const;
    void Explode(const EasterBasketsEntity& basket);
    void Open(EasterBasketsEntity& basket);

    BoardServices& _board = Inject();
    EasterBasketsContext& _baskets = Inject();
    BoostersController& _boosters = Inject();
    SceneObjectContainer& _scene = Inject();
    Group<EasterBasketsEntity>& _clicked =
        _baskets.GetGroup(Basket::AllOf(Basket::EasterBasketClick, Basket::EasterBasketView).NoneOf(Basket::Cleanup));
};

}  // namespace Code
