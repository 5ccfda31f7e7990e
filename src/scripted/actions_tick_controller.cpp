/*
 * Runs each pass over a copy, since a tick may remove its own action.
 */
#include "scripted/actions_tick_controller.h"

namespace Code {

REGISTER_SERVICE(ActionsTickController);

void ActionsTickController::Tick() {
    _buffer = _tickables;
    for (IActionTick* tickable : _buffer) tickable->Tick();
}

}  // namespace Code
