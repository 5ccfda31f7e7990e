#include "playerdata/hearts/heart_restorer.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "foundation/utils/data_utils.h"
#include "levels/data/level_data.h"

namespace Code {

REGISTER_SERVICE(HeartRestorer);

LevelHearts HeartRestorer::GetLevelHearts(const LevelData& levelData) const {
    return {DataUtils::GetLevelDifficulty(levelData, _configs).Hearts,
            _configs.GameConfig->InfiniteHeartLevels.Contains(levelData.id)};
}

}  // namespace Code
