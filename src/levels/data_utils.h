#pragma once

#include "foundation/prelude.h"

namespace Code {

class ConfigsProvider;
class LevelContext;
struct GameDifficultyConfig;
struct LevelData;
struct LevelDifficultyData;
struct LevelProgressPayload;
struct LevelStartData;

namespace DataUtils {

/// From the table of all levels, within the bands; 0 for one that it lacks.
int GetLevelDifficultyIndex(const std::string& levelId, const GameDifficultyConfig& config);
/// From the last band that holds this many cells.
int GetLevelDifficultyIndex(int cellCount, const GameDifficultyConfig& config);
int GetLinesLevelDifficultyIndex(const LevelData& levelData, const GameDifficultyConfig& config);

/// The data of the level's band, or of the last band that has data.
LevelDifficultyData GetLevelDifficulty(const std::string& levelId, const ConfigsProvider& configs);
LevelDifficultyData GetLevelDifficulty(const LevelData& levelData, const ConfigsProvider& configs);
LevelDifficultyData GetLinesLevelDifficulty(const LevelData& levelData, const ConfigsProvider& configs);
/// Whether the level's size puts it in the last band.
bool IsXlLevel(const LevelData& levelData, const ConfigsProvider& configs);

/// What the running level lacks stays as it was.
void FillLevelPayloadFromLevelContext(LevelProgressPayload& payload, const LevelContext& context);
/// Names the level that is being played.
LevelProgressPayload RunningLevel(const LevelContext& context);
/// Leaves the hearts as they were.
void FillLevelPayloadFromStartData(LevelProgressPayload& payload, const LevelStartData& startData);

}  // namespace DataUtils
}  // namespace Code
