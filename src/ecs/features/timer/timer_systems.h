#pragma once

#include "ecs/input_context.h"
#include "ecs/item_context.h"
#include "ecs/level_image_context.h"
#include "ecs/tweeners_context.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

/// Gives the countdowns the frame's time.
class TickSystem : public Service, public System {
    void Initialize() override;
    void Execute() override;
    void TearDown() override;

    InputContext& _input = Inject();
};

/// Counts every `Timer` down, and removes it when its time is up.
class TimerSystem : public Service, public System {
    void Execute() override;

    InputContext& _input = Inject();
    LevelImageContext& _cells = Inject();
    ItemContext& _items = Inject();
    Group<InputEntity>& _inputTimers = _input.GetGroup(InputMatcher::Timer);
    Group<LevelImageEntity>& _cellTimers = _cells.GetGroup(LevelImageMatcher::Timer);
    Group<ItemEntity>& _itemTimers = _items.GetGroup(ItemMatcher::Timer);
};

/// Gives the tweens the frame's time.
class UpdateDeltaTimeSystem : public Service, public System {
    void Execute() override;

    InputContext& _input = Inject();
};

/// Advances the level's tweens, so that they move in step with the simulation and end with it.
class UpdateTweenSystem : public Service, public System {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_running; }
    void TearDown() override;

    InputContext& _input = Inject();
    TweenersContext& _tweeners = Inject();
    Group<TweenersEntity>& _running =
        _tweeners.GetGroup(TweenersMatcher::AllOf(TweenersMatcher::Tween).NoneOf(TweenersMatcher::Cleanup));
};

}  // namespace Code
