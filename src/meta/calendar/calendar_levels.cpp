/*
 * Answers the level catalogue's questions about daily levels from the calendar provider and the
 * player's model, and raises the flag for an unseen cup when a win finishes a month.
 */
#include "meta/calendar/calendar_levels.h"

#include "content/data/month_levels_data.h"
#include "levels/level_progress_payload.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

REGISTER_SERVICE(CalendarLevels);

ILevelKind::Records* CalendarLevels::FindRecords(const LevelProgressPayload&) const {
    return &_playerData.Model().CalendarLevelProgress;
}

bool CalendarLevels::IsLevelCompleted(const LevelProgressPayload& level) const {
    return _calendar.IsLevelCompleted(level.LevelId);
}

int CalendarLevels::GetLevelNumber(const LevelProgressPayload& level) const {
    return _calendar.GetLevelDay(level.LevelId) + 1;
}

void CalendarLevels::MarkLevelComplete(const LevelProgressPayload& level) {
    const auto isOpen = [this](const std::string& id) { return !_calendar.IsLevelCompleted(id); };
    // A day whose month is not loaded is still recorded; only a known month can be finished.
    const bool finishesMonth = level.CalendarMonth && level.CalendarMonth->Levels.CountIf(isOpen) == 1;
    // Tested before the win is recorded below, so the level must still be open and be the last one
    // open. With 29 of 30 days won, winning the last sets the flag; replaying a won day does not.
    if (isOpen(level.LevelId) && finishesMonth) _playerData.Model().HasUnseenCups = true;
    _calendar.CompleteLevel(level.LevelId);
}

}  // namespace Code
