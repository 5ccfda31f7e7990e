/*
 * Builds the ad analytics' description of a level from the mode that is running. The lines mode is
 * asked first, and its context wins even when arrow level data is present. With neither, the
 * result is a default AdLevelData whose Initialized is false.
 */
#include "sdks/ads/ad_level_data_provider.h"

#include "content/configs/game_difficulty_config.h"
#include "ecs/level_context.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_progress_payload.h"
#include "levels/level_utils_provider.h"
#include "levels/lines/fat_arrows_context.h"
#include "levels/lines/fat_arrows_context_container.h"

namespace Code {

REGISTER_SERVICE(AdLevelDataProvider);

AdLevelData AdLevelDataProvider::Get() const {
    if (_lines.Context) return LinesLevel();
    return _level.hasLevelData() && _level.LevelData() ? ArrowLevel() : AdLevelData();
}

AdLevelData AdLevelDataProvider::LinesLevel() const {
    const FatArrowsContext& context = *_lines.Context;
    AdLevelData level{.Initialized = true,
                      .LevelNumber = context.LevelNumber,
                      .LevelName = context.LevelId,
                      .LevelTypeName = "lines_event"};
    // Without level data the name remains the context's LevelId, while LevelID and Difficulty stay
    // empty. With it, the data's id replaces the name and fills LevelID as well.
    if (context.LevelData) {
        level.LevelName = level.LevelID = context.LevelData->id;
        level.Difficulty = DataUtils::GetLinesLevelDifficulty(*context.LevelData, _configs).AnalyticsName;
    }
    return level;
}

AdLevelData AdLevelDataProvider::ArrowLevel() const {
    const LevelData& data = *_level.LevelData();
    // A scratch payload, which must be filled from the level context before the number and the
    // type are read from it.
    LevelProgressPayload payload;
    DataUtils::FillLevelPayloadFromLevelContext(payload, _level);
    return {.Initialized = true,
            .LevelNumber = _levelUtils.GetLevelNumber(payload),
            .LevelName = data.id,
            .LevelID = data.id,
            .IsNewGroupLevel = _level.isNewGroupLevel(),
            .LevelType = payload.LevelType,
            .Difficulty = DataUtils::GetLevelDifficulty(data, _configs).AnalyticsName};
}

}  // namespace Code
