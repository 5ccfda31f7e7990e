#pragma once

#include "ecs/input_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class GameTimerView;
class GameplayBarsView;
class SceneObjectContainer;

/// Runs the clock of a timed level, from the first tap on.
class UpdateLevelTimerSystem : public Service, public System {
public:
    /// Puts the seconds on the clock, in the look that the time left and a freeze call for.
    static void ShowTime(GameTimerView& view, float seconds, const InputContext& input, const ConfigsProvider& configs);

private:
    void Initialize() override;
    void Execute() override;

    BoardServices& _board = Inject();
    SceneObjectContainer& _scene = Inject();
    Handle<GameTimerView> _view;
    Handle<GameplayBarsView> _bars;
};

/// Pops a timer cell that has been collected.
class AnimateTimerCellClickedSystem : public Service, public ReactiveSystem<LevelImageEntity> {
public:
    AnimateTimerCellClickedSystem() { Watch(_board.Cells, LevelImageMatcher::ArrowFlying.Added()); }

private:
    bool Filter(Handle<LevelImageEntity> cell) const override;
    void React(const List<Handle<LevelImageEntity>>& cells) override;

    BoardServices& _board = Inject();
};

/// What the two systems that float seconds over the board share.
class TimerTextSystem : public Service, public System {
protected:
    Promise<> ShowText(Vector2 position, std::string sign, float seconds, Color color, float durationMult);

    InputContext& _input = Inject();
    ConfigsProvider& _configs = Inject();

private:
    AssetProvider& _assets = Inject();
};

class ShowTimerModeTimeAddedTextSystem : public TimerTextSystem {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_requests; }

    Group<InputEntity>& _requests = _input.GetGroup(InputMatcher::ShowTimerModeTimeAdded);
};

/// The seconds a mistake cost float up from its arrow, and the clock they came off flashes.
class ShowTimerModeTimeRemovedSystem : public TimerTextSystem {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_requests; }

    SceneObjectContainer& _scene = Inject();
    Group<InputEntity>& _requests = _input.GetGroup(InputMatcher::ShowTimerModeTimeRemoved);
};

}  // namespace Code
