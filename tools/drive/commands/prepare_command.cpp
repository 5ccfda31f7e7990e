#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "drive/command.h"
#include "drive/level_launcher.h"
#include "foundation/injection/container.h"
#include "meta/gallery/gallery_grid.h"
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

// Wins COUNT of the pictures that the gallery lists, from the FIRST on (counted from the end when negative), in the
// live record, so that rows anywhere in it can be finished; it shows them so once it is entered again. Like `prepare`
// it writes the record rather than plays, and counts the levels it wins as wins, as a player who won them would have
// them counted. `levels` is the number of pictures listed, `finished` the levels won that were not won before.
DRIVER_COMMAND(finish) {
    const int first = arguments.Integer();
    const int count = arguments.Count();
    const Code::Handle<Code::Container> services = Code::Container::Current();
    const auto playerData = services ? services->Resolve<Code::PlayerDataController>() : nullptr;
    if (!playerData || !playerData->HasModel()) throw Drive::CommandError("the save has not been read yet");
    const Code::List<Code::GalleryLevelInfo>& listed = services->Resolve<Code::GalleryGrid>()->Levels;
    const int levels = listed.Count();
    const int from = first < 0 ? levels + first : first;
    if (from < 0 || from + count > levels) {
        throw Drive::CommandError("the gallery lists " + std::to_string(levels) + " pictures");
    }
    Code::PlayerModel& model = playerData->Model();
    Drive::Json& finished = answer["finished"] = Drive::Json::array();
    for (int i = from; i < from + count; ++i) {
        if (model.CompletedLevels.Add(listed[i].Id)) finished.push_back(listed[i].Id);
    }
    const int won = static_cast<int>(finished.size());
    model.TotalCompleteCount += won;
    model.NonRestartCompleteCount += won;
    model.RegularCompleteCount += won;
    if (won > 0) model.CompletedAtLeastOneNormalLevel = true;
    playerData->Save(true);
    answer["levels"] = levels;
}
