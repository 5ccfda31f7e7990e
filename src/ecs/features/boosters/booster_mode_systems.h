/*
 * Declares the systems that move the booster bar when a mode is switched on or off. The base class
 * holds the shared reaction, and each derived class supplies the flag to watch, the tween to play
 * and the mark to leave on it.
 */
#pragma once

#include "ecs/input_context.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "engine/tween/tween.h"
#include "foundation/injection/service.h"

namespace Code {

class BoostersController;
class BoostersView;
class TweenersEntity;

/// Slides the bar into a booster's mode and out of it. The slide is marked, so that the booster can wait for it.
class BoosterModeSystem : public Service, public ReactiveSystem<InputEntity> {
protected:
    // Injected in the base, so it is ready when the derived constructors use it to start watching.
    BoardServices& _board = Inject();

private:
    void React(const List<Handle<InputEntity>>&) final;

    // May return an empty tween, in which case Mark is not called.
    virtual Tween Animate(BoostersView& bar) = 0;
    virtual void Mark(TweenersEntity& slide) = 0;

    BoostersController& _boosters = Inject();
};

class ProcessHammerBoosterClickedSystem : public BoosterModeSystem {
public:
    // Both directions are watched, because the bar has to slide back when the mode ends as well.
    ProcessHammerBoosterClickedSystem() { Watch(_board.Input, InputMatcher::ProcessHammerBooster.AddedOrRemoved()); }

private:
    Tween Animate(BoostersView& bar) override;
    void Mark(TweenersEntity& slide) override;
};

class ProcessBombBoosterClickedSystem : public BoosterModeSystem {
public:
    ProcessBombBoosterClickedSystem() { Watch(_board.Input, InputMatcher::ProcessBombBooster.AddedOrRemoved()); }

private:
    Tween Animate(BoostersView& bar) override;
    void Mark(TweenersEntity& slide) override;
};

class ProcessMagnetBoosterClickedSystem : public BoosterModeSystem {
public:
    ProcessMagnetBoosterClickedSystem() { Watch(_board.Input, InputMatcher::ProcessMagnetBoosterUi.AddedOrRemoved()); }

private:
    Tween Animate(BoostersView& bar) override;
    void Mark(TweenersEntity& slide) override;
};

}  // namespace Code
