#include "ui/settings/exit_view_mediator.h"

namespace Code {

REGISTER_SERVICE(ExitViewMediator);

void ExitViewMediator::Initialize() {
    // UNFINISHED: listen for the back key
}

}  // namespace Code
