#pragma once

#include "ecs/input_context.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class BoostersController;
class GameVariables;

/// Shows the whole picture before the global hint lights its arrows.
class ZoomOutCameraOnGlobalHintBoosterSystem : public Service, public System {
    void Execute() override;

    BoardServices& _board = Inject();
    GameVariables& _variables = Inject();
    BoostersController& _boosters = Inject();
};

/// Shows the side of the picture that the magnet pulls from.
class ZoomOutCameraOnMagnetBoosterSystem : public Service, public ReactiveSystem<InputEntity> {
public:
    ZoomOutCameraOnMagnetBoosterSystem() { Watch(_board.Input, InputMatcher::ProcessMagnetSideClicked.Added()); }

private:
    bool Filter(Handle<InputEntity> entity) const override;
    void React(const List<Handle<InputEntity>>&) override;

    BoardServices& _board = Inject();
    GameVariables& _variables = Inject();
    BoostersController& _boosters = Inject();
};

}  // namespace Code
