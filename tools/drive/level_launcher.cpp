#include "drive/level_launcher.h"

#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "ecs/input_context.h"
#include "foundation/injection/container.h"
#include "levels/level_start_data.h"
#include "states/game/game_state_machine.h"
#include "states/game/main_game_state.h"

namespace Drive {

using namespace Code;

void FinishLoading(Driver& driver) {
    driver.Wait(2);
    driver.Execute("press Accept");
    driver.Wait(4);
}

void LaunchLevel(Driver& driver, const Ref<LevelStartData>& start) {
    Container& services = *Container::Current();
    services.Resolve<GameStateMachine>()->Enter<MainGameState>(start);
    if (!driver.WaitUntil([&] { return services.Resolve<InputContext>()->isInputAvailable(); }, 15)) {
        throw CommandError("the level did not start");
    }
    driver.RunFrames(2);
}

}  // namespace Drive
