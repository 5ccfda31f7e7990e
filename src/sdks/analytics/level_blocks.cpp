/*
 * Splits a level snapshot into small groups of parameters, so that different level events report
 * the same keys from the same fields. Each group function only reads the snapshot and returns a
 * new list, and Joined puts the chosen groups into one list for sending.
 */
#include "sdks/analytics/level_blocks.h"

#include "sdks/analytics/level_snapshots.h"

namespace Code::LevelBlocks {

AnalyticsParameters Name(const GeneralLevelData& level) {
    return {{"picture_count", level.PictureCount},
            {"level_name", level.LevelName},
            {"level_number", level.LevelNumber},
            {"level_type", level.LevelType}};
}

// start_source comes from StartSourceInitial, while the "source" key in Difficulty comes from
// StartSource; the two fields are separate and must not be swapped.
AnalyticsParameters Start(const GeneralLevelData& level) {
    return {{"start_type", level.StartType}, {"start_source", level.StartSourceInitial}};
}

AnalyticsParameters Difficulty(const GeneralLevelData& level) {
    return {
        {"source", level.StartSource}, {"level_diff", level.Difficulty}, {"has_diff_label", level.HasDifficultyLabel}};
}

AnalyticsParameters Size(const GeneralLevelData& level) {
    return {{"num_cells", level.NumCells}, {"colors", level.Colors}};
}

AnalyticsParameters Boosters(const GeneralLevelData& level) {
    return {{"booster_hint_use", level.BoosterHintUse},
            {"booster_bomb_use", level.BoosterBombUse},
            {"booster_magnet_use", level.BoosterMagnetUse}};
}

AnalyticsParameters Hearts(const GeneralLevelData& level) {
    return {{"hearts_left", level.HeartsRemaining}, {"buy_hearts", level.HeartsRestoreUsed}};
}

AnalyticsParameters Spaces(const GeneralLevelData& level) {
    return {{"has_space", level.HasSpace},
            {"rows_with_space", level.RowsWithSpace},
            {"columns_with_space", level.ColumnsWithSpace}};
}

// Keeps the order of the arguments. An empty block adds nothing, so callers can pass an optional
// group without a check.
AnalyticsParameters Joined(std::initializer_list<AnalyticsParameters> blocks) {
    AnalyticsParameters all;
    for (const AnalyticsParameters& block : blocks) all.Append(block);
    return all;
}

}  // namespace Code::LevelBlocks
