#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "drive/command.h"
#include "drive/level_launcher.h"
#include "foundation/injection/container.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

// Gives the record N completed gallery levels and no tutorials to come. It is meant for the next launch.
DRIVER_COMMAND(prepare) {
    const int levels = arguments.Integer();
    Drive::FinishLoading(driver);

    auto& services = *Code::Container::Current();
    const Code::GameConfig& config = *services.Resolve<Code::ConfigsProvider>()->GameConfig;
    const auto playerData = services.Resolve<Code::PlayerDataController>();
    Code::PlayerModel& model = playerData->Model();

    model.LevelProgress.Clear();
    for (int i = 0; i < levels; ++i) model.CompletedLevels.Add(config.Levels[i]);
    model.TotalCompleteCount = model.NonRestartCompleteCount = model.RegularCompleteCount = levels;
    model.CompletedAtLeastOneNormalLevel = levels > 0;
    playerData->Save(true);
    driver.IsRecordPrepared = true;
}
