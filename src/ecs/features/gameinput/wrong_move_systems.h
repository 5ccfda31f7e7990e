#pragma once

#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class BoostersController;
class CommonKeysViewController;
class EventEnergyViewController;
class IHeartsBar;
class SceneObjectContainer;

/// Lets a wrong move be felt: the camera shakes, the hearts bar reacts, and it sounds.
class ProcessWrongMoveSystem : public Service, public ReactiveSystem<InputEntity> {
public:
    ProcessWrongMoveSystem() { Watch(_board.Input, InputMatcher::WrongMoveRequest.Added()); }

private:
    bool Filter(Handle<InputEntity> entity) const override { return entity->hasWrongMoveRequest(); }
    void React(const List<Handle<InputEntity>>&) override;
    /// Whichever bar shows this level's lives; null when the scene has none.
    IHeartsBar* GetActiveBar() const;
    void AnimateBar(IHeartsBar& bar, bool isShielded) const;

    BoardServices& _board = Inject();
    SceneObjectContainer& _scene = Inject();
    CommonKeysViewController& _keysView = Inject();
    EventEnergyViewController& _energyView = Inject();
    BoostersController& _boosters = Inject();
};

/// Puts the shield on the bar.
class ProcessShieldActiveSystem : public Service, public ReactiveSystem<LevelEntity> {
public:
    ProcessShieldActiveSystem() { Watch(_level, LevelMatcher::ShieldDefenceActive.AddedOrRemoved()); }

private:
    void React(const List<Handle<LevelEntity>>&) override;

    LevelContext& _level = Inject();
    SceneObjectContainer& _scene = Inject();
    EventEnergyViewController& _energyView = Inject();
};

/// A journey's energy refills while its endless energy lasts. Once that ends under its level, the level goes on with
/// the energy that the journey holds by then, and with at least the one life that lets only a wrong move lose it.
class EndEndlessEnergySystem : public Service, public System {
    void Initialize() override;
    void Execute() override;

    LevelContext& _level = Inject();
    EventEnergyViewController& _energyView = Inject();
    bool _isEndless = false;
};

/// Ends the moment of grace that follows a lost heart.
class CleanupTakeHeartDelaySystem : public Service, public System {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_expired; }

    InputContext& _input = Inject();
    Group<InputEntity>& _expired = _input.GetGroup(
        InputMatcher::AllOf(InputMatcher::TakeHeartDelay).NoneOf(InputMatcher::Cleanup, InputMatcher::Timer));
};

}  // namespace Code
