#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "drive/command.h"
#include "drive/level_launcher.h"
#include "foundation/injection/container.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

// Gives the record N completed gallery levels and no tutorials to come, the first N but one that is named after them,
// which is then the next to play. It is meant for the next launch.
DRIVER_COMMAND(prepare) {
    const int levels = arguments.Integer();
    const std::string next = arguments.AtEnd() ? "" : arguments.Word();
    Drive::FinishLoading(driver);

    auto& services = *Code::Container::Current();
    const Code::GameConfig& config = *services.Resolve<Code::ConfigsProvider>()->GameConfig;
    const auto playerData = services.Resolve<Code::PlayerDataController>();
    Code::PlayerModel& model = playerData->Model();

    model.LevelProgress.Clear();
    for (int i = 0, added = 0; added < levels && i < config.Levels.Count(); ++i) {
        if (config.Levels[i] == next) continue;
        model.CompletedLevels.Add(config.Levels[i]);
        ++added;
    }
    model.TotalCompleteCount = model.NonRestartCompleteCount = model.RegularCompleteCount = levels;
    model.CompletedAtLeastOneNormalLevel = levels > 0;
    playerData->Save(true);
    driver.IsRecordPrepared = true;
}
