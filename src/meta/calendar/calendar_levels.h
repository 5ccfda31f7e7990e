#pragma once

#include "levels/level_kinds.h"

namespace Code {

class CalendarLevelsProvider;
class PlayerDataController;

/// The daily levels, for the catalogue: a day is numbered from the first of its month, and finishing a month earns a
/// cup that the calendar has yet to show.
class CalendarLevels : public Service, public ILevelKind {
public:
    Records* FindRecords(const LevelProgressPayload& level) const override;
    bool IsLevelCompleted(const LevelProgressPayload& level) const override;
    int GetLevelNumber(const LevelProgressPayload& level) const override;
    void MarkLevelComplete(const LevelProgressPayload& level) override;

private:
    CalendarLevelsProvider& _calendar = Inject();
    PlayerDataController& _playerData = Inject();
};

}  // namespace Code
