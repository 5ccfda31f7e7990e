/*
 * Works out how hard a level is and copies a level's details into progress payloads. Difficulty
 * takes two steps: a level becomes a band index, through the table of ids or through its number of
 * cells, and DifficultyAt turns that index into data. The payload half fills one structure either
 * from a running level or from the data that starts one. Nothing here keeps state between calls.
 */
#include "levels/data_utils.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/level_difficulty_info.h"
#include "ecs/level_context.h"
#include "levels/data/level_data.h"
#include "levels/level_progress_payload.h"
#include "levels/level_start_data.h"

namespace Code::DataUtils {
namespace {

// The bands and their data are two lists, which a patch may change apart: an index of one always finds an entry of
// the other, the last one when it runs past, and plain data when there is none.
LevelDifficultyData DifficultyAt(const GameDifficultyConfig& config, int index) {
    const List<LevelDifficultyData>& data = config.DifficultyData;
    return data.GetOr(Clamp(index, 0, data.Count() - 1));
}

}  // namespace

int GetLevelDifficultyIndex(const std::string& levelId, const GameDifficultyConfig& config) {
    // Without the max, a config with no bands would give an upper limit of -1. With five bands, a
    // stored difficulty of 7 comes out as 4.
    const int last = std::max(config.DifficultyParams.Count() - 1, 0);
    return Clamp(LevelDifficultyInfo::LevelDifficulties().GetOr(levelId), 0, last);
}

int GetLevelDifficultyIndex(int cellCount, const GameDifficultyConfig& config) {
    int difficulty = config.DefaultDifficulty;
    for (const DifficultyRangeData& band : config.DifficultyParams) {
        // The lower bound is outside the band and the upper one inside: with bands 0 to 100 and
        // 100 to 200, 100 cells belong to the first. The loop has no early exit, so a later match
        // replaces an earlier one, and a count outside the bands keeps the default.
        if (band.Min < cellCount && cellCount <= band.Max) difficulty = band.Difficulty;
    }
    return difficulty;
}

int GetLinesLevelDifficultyIndex(const LevelData& levelData, const GameDifficultyConfig& config) {
    // A level without Lines data counts as having no cells.
    const int cellCount = levelData.LinesData ? levelData.LinesData->PixelIndices.Count() : 0;
    return Clamp(GetLevelDifficultyIndex(cellCount, config), 0, config.DifficultyData.Count() - 1);
}

LevelDifficultyData GetLevelDifficulty(const std::string& levelId, const ConfigsProvider& configs) {
    const GameDifficultyConfig& config = *configs.GameDifficultyConfig;
    return DifficultyAt(config, GetLevelDifficultyIndex(levelId, config));
}

// Goes by the level's id, not by its size.
LevelDifficultyData GetLevelDifficulty(const LevelData& levelData, const ConfigsProvider& configs) {
    return GetLevelDifficulty(levelData.ID(), configs);
}

LevelDifficultyData GetLinesLevelDifficulty(const LevelData& levelData, const ConfigsProvider& configs) {
    const GameDifficultyConfig& config = *configs.GameDifficultyConfig;
    return DifficultyAt(config, GetLinesLevelDifficultyIndex(levelData, config));
}

bool IsXlLevel(const LevelData& levelData, const ConfigsProvider& configs) {
    const GameDifficultyConfig& config = *configs.GameDifficultyConfig;
    // Compares a band's Difficulty with the position of the last band, so bands must be numbered
    // from 0 in list order.
    return GetLevelDifficultyIndex(levelData.CellIndices.Count(), config) == config.DifficultyParams.Count() - 1;
}

void FillLevelPayloadFromLevelContext(LevelProgressPayload& payload, const LevelContext& context) {
    if (context.hasHeartsRemaining()) payload.Hearts = context.HeartsRemaining();
    if (context.hasLevelId()) payload.LevelId = context.LevelId();
    if (context.hasLevelType()) payload.LevelType = context.LevelType();
    if (context.hasCommonEvent()) payload.CommonEvent = context.CommonEvent();
    if (context.hasCommonKeysEvent()) payload.CommonKeysEvent = context.CommonKeysEvent();
    if (context.hasBookEvent()) payload.BookEvent = context.BookEvent();
    if (context.hasTravelEvent()) payload.TravelEvent = context.TravelEvent();
    if (context.hasCurrentCollection()) payload.Collection = context.CurrentCollection();
    if (context.hasCurrentCalendarMonth()) payload.CalendarMonth = context.CurrentCalendarMonth();
    if (context.hasCurrentStory()) payload.Story = context.CurrentStory();
    if (context.hasStory()) payload.StoryIndex = context.story().Index;
    // Copied without a check, unlike the rest, so it replaces the earlier value on each call.
    payload.IsCountsAsNewLevel = context.isCountsAsNewLevel();
}

LevelProgressPayload RunningLevel(const LevelContext& context) {
    // Starts from a fresh payload, so what the context lacks keeps its default.
    LevelProgressPayload payload;
    FillLevelPayloadFromLevelContext(payload, context);
    return payload;
}

void FillLevelPayloadFromStartData(LevelProgressPayload& payload, const LevelStartData& startData) {
    // These copies are unconditional: an empty field in the start data also clears the one in the
    // payload.
    payload.LevelId = startData.LevelId;
    payload.LevelType = startData.Type;
    payload.CommonEvent = startData.CommonEvent;
    payload.CommonKeysEvent = startData.CommonKeysEvent;
    payload.BookEvent = startData.BookEvent;
    payload.TravelEvent = startData.TravelEvent;
    payload.Collection = startData.Collection;
    payload.CalendarMonth = startData.CalendarMonth;
    payload.Story = startData.Story;
    payload.StoryIndex = startData.StoryIndex;
    payload.IsCountsAsNewLevel = startData.CountsAsNewLevel;
}

}  // namespace Code::DataUtils
