/*
 * Takes a launched game to a point where a board can be tried. FinishLoading and OpenGallery both
 * get past consent and mark the tutorials as done, the first by repeating this over many frames,
 * the second by waiting for the record and the config. LaunchLevel then enters a level and waits
 * for input. The services come from the current container, which must already exist.
 */
#include "drive/level_launcher.h"

#include <nlohmann/json.hpp>

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "drive/arguments.h"
#include "ecs/input_context.h"
#include "engine/assets/asset_files.h"
#include "foundation/injection/container.h"
#include "levels/level_start_data.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "states/game/game_state_machine.h"
#include "states/game/main_game_state.h"

namespace Drive {

using namespace Code;

void CompleteTutorials() {
    Container& services = *Container::Current();
    PlayerDataController& playerData = *services.Resolve<PlayerDataController>();
    const Ref<GameConfig> config = services.Resolve<ConfigsProvider>()->GameConfig;
    // Returning quietly lets FinishLoading call this on every frame before the data has arrived.
    if (!playerData.HasModel() || !config) return;
    PlayerModel& model = playerData.Model();
    model.CompletedLevels.AddRange(config->TutorialLevels);
    model.CompletedTutorials.AddRange(AssetFiles::KeysWithLabel("TutorialStep"));
    model.StartTutorialCompleted = model.TutorialLevelsCompleted = model.HasSeenGalleryRowWindow = true;
    model.RowRemoveEnabled = model.DefaultRowRemoveEnabled = true;
}

void FinishLoading(Driver& driver) {
    driver.Wait(2);
    // Execute reports a missing button in its answer instead of throwing, and the answer is
    // ignored here, so a launch without the consent form carries on.
    driver.Execute("press Accept");
    // The record and the tutorials arrive in frames of their own, and no step may start in between.
    for (int frame = 0; frame < 4 * Driver::FramesPerSecond; ++frame) {
        CompleteTutorials();
        driver.RunFrames(1);
    }
}

void OpenGallery(Driver& driver) {
    driver.Wait(2);
    driver.Execute("press Accept");
    Container& services = *Container::Current();
    const auto playerData = services.Resolve<PlayerDataController>();
    const auto configs = services.Resolve<ConfigsProvider>();
    if (!driver.WaitUntil([&] { return playerData->HasModel() && configs->GameConfig; }, 15)) {
        throw CommandError("the game did not load");
    }
    CompleteTutorials();
    // Emptied before the wait below, during which the gallery could otherwise open popups.
    configs->GameConfig->PopupsOrder.Clear();
    driver.Wait(4);
}

void LaunchLevel(Driver& driver, const Ref<LevelStartData>& start) {
    Container& services = *Container::Current();
    services.Resolve<GameStateMachine>()->Enter<MainGameState>(start);
    // Allows 15 seconds of game time, or 900 frames, and resolves the input context anew at each
    // check.
    if (!driver.WaitUntil([&] { return services.Resolve<InputContext>()->isInputAvailable(); }, 15)) {
        throw CommandError("the level did not start");
    }
    driver.RunFrames(2);
}

}  // namespace Drive
