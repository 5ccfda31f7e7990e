#pragma once

#include "events/achievements/achievement.h"
#include "foundation/prelude.h"
#include "levels/data/level_tag.h"

/// The kinds of achievement: each record names what is counted, and `achievement_kinds.cpp` counts it.
namespace Code {

struct CalendarMonthCompleted : IAchievementData {
    RECORD();
};

struct CollectionsAndStoriesCompleted : IAchievementData {
    RECORD();
};

/// Levels with that picture tag, each the first time it is won.
struct CompleteTagLevels : IAchievementData {
    LevelTag Tag{};
    RECORD(Tag);
};

struct DailyQuestsCompleted : IAchievementData {
    RECORD();
};

struct DiggingEventTreasuresRevealed : IAchievementData {
    RECORD();
};

struct EventLevelsCompleted : IAchievementData {
    RECORD();
};

struct GoldenTilesClicked : IAchievementData {
    RECORD();
};

struct LevelXlCompleted : IAchievementData {
    RECORD();
};

struct NoLivesLost : IAchievementData {
    RECORD();
};

struct PremiumLevelCompleted : IAchievementData {
    RECORD();
};

struct SecretLevelCompleted : IAchievementData {
    RECORD();
};

struct TicketsUsed : IAchievementData {
    RECORD();
};

/// Tournaments finished at this place or better.
struct TournamentEventsWon : IAchievementData {
    int MaxPlaceToReach = 3;
    RECORD(MaxPlaceToReach);
};

struct WheelUsed : IAchievementData {
    RECORD();
};

}  // namespace Code
