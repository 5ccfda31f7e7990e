/*
 * Cuts a level's grid into pieces and counts finished levels by type. GetSplitData fixes the size
 * of a whole piece, and the three functions after it work from its result; the counting is
 * separate and only reads the player model.
 */
#include "levels/level_data_extensions.h"

#include "events/book/book_event_progress.h"
#include "events/common/common_event_progress.h"
#include "events/keys/common_keys_event_progress.h"
#include "events/travel/travel_event_progress.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code::LevelDataExtensions {
namespace {

// `levels` points to the member that holds a record's finished levels, so one loop serves each
// progress type. A null record adds 0.
template <class Progress, class Levels>
int CountAcross(const Dictionary<std::string, Ref<Progress>>& records, Levels levels) {
    int count = 0;
    for (const auto& [id, record] : records) count += record ? (*record.*levels).Count() : 0;
    return count;
}

}  // namespace

SplitLevelData GetSplitData(Vector2Int split, Vector2Int size) {
    const Vector2Int pieces = glm::max(split, 1);
    // Rounds up so that the pieces cover the whole grid: 25 cells in 2 pieces give (25 + 1) / 2 =
    // 13.
    const Vector2Int piece = (size + pieces - 1) / pieces;
    return {piece.x, piece.y, size, pieces};
}

int GetHorizontalSizeForImagePart(const SplitLevelData& data, int column) {
    // With 25 cells across and pieces of 13, column 0 gets 13 and column 1 gets min(13, 12) = 12.
    return std::min(data.Horizontal, data.TotalLevelSize.x - column * data.Horizontal);
}

int GetVerticalSizeForImagePart(const SplitLevelData& data, int row) {
    return std::min(data.Vertical, data.TotalLevelSize.y - row * data.Vertical);
}

SplitLevelBounds GetSplitLevelBounds(const SplitLevelData& data, int index) {
    const Vector2Int piece{data.Horizontal, data.Vertical};
    // In a 2 by 2 split, index 3 is column 1, row 1; on a 25 by 25 grid it spans 13 to 25 both
    // ways.
    const Vector2Int min = Vector2Int(index % data.Split.x, index / data.Split.x) * piece;
    return {min, glm::min(min + piece, data.TotalLevelSize)};
}

// Collections and events add up over all their records, so a level finished in two collections
// counts twice.
int GetCompletedLevelCount(LevelType levelType, const PlayerDataController& playerData) {
    const PlayerModel& model = playerData.Model();
    switch (levelType) {
        case LevelType::Main: return model.CompletedLevels.Count();
        case LevelType::Secret: return model.CompletedSecretLevels.Count();
        case LevelType::Calendar: return model.CompletedCalendarDays.Count();
        case LevelType::Story: return model.CompletedStories.Count();
        case LevelType::Collections:
            return CountAcross(model.CollectionsProgress, &CollectionProgress::CompletedLevels);
        case LevelType::CommonEvent:
            return CountAcross(model.CommonEventProgress, &CommonEventProgress::CompletedLevels);
        case LevelType::BookEvent: return CountAcross(model.BookEventsProgress, &BookEventProgress::CompletedLevels);
        case LevelType::TravelEvent:
            return CountAcross(model.TravelEventsProgress, &TravelEventProgress::CompletedLevels);
        case LevelType::CommonKeysEvent:
            return CountAcross(model.CommonKeysEventProgress, &CommonKeysEventProgress::CompletedLevelsKeys);
        default: throw std::out_of_range("levelType");
    }
}

}  // namespace Code::LevelDataExtensions
