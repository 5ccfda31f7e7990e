#pragma once

#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class BoostersController;
class InputContext;

/// The freeze: keeps `TimerFreeze`, which stops a timed level's clock, and shows it on its button.
class ProcessFreezeBoosterSystem : public Service, public System {
    void Execute() override;

    void Start();
    void CountDown();

    InputContext& _input = Inject();
    BoostersController& _boosters = Inject();
};

}  // namespace Code
