#include "playerdata/hearts/energy_controller.h"

namespace Code {

REGISTER_SERVICE(EnergyController);

void EnergyController::Initialize() {
    // UNFINISHED: start the hearts
}

void EnergyController::RestartAfterRemoteSave() {
    // UNFINISHED: when hearts are enabled, repeat the start step and refresh the panels
}

}  // namespace Code
