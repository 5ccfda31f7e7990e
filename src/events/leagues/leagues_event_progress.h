#pragma once

#include "events/leagues/league_type.h"
#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(LeaguesEventStatus, Open, Active, Finished);

/// A simulated opponent in the player's league.
struct LeagueBotData {
    int NameIndex = 0;
    int Place = 0;
    int EventPoints = 0;
    float PointsPerHour = 0;
    float WeekendPointsPerHour = 0;
    int LastMoveTimestamp = 0;
    /// The fraction of a point that the next count carries on.
    float LeftoverPoints = 0;
    RECORD(NameIndex, Place, EventPoints, PointsPerHour, WeekendPointsPerHour, LastMoveTimestamp, LeftoverPoints);
};

/// What the save keeps of a leagues event.
struct LeaguesEventProgress {
    bool NeedToShowPopUp = true;
    bool StartInfoShowed = false;
    LeaguesEventStatus Status = LeaguesEventStatus::Open;
    int EndTimestamp = 0;
    LeagueType CurrentLeague{};
    LeagueType HighestLeague{};
    int EventPoints = 0;
    int PrevSeenEventPoints = 0;
    int Place = 0;
    int AnalyticsEnterNumber = 0;
    int TierCycleNumber = 0;
    List<LeagueBotData> LeagueBotsData;
    /// The finished week's gift has been paid, with the league's badge if it held one: a game that quits under the
    /// result's windows tells the result again at the next claim, without the gift, and only then moves the league.
    bool RewardsPaid = false;
    RECORD(NeedToShowPopUp, StartInfoShowed, Status, EndTimestamp, CurrentLeague, HighestLeague, EventPoints,
           PrevSeenEventPoints, Place, AnalyticsEnterNumber, TierCycleNumber, LeagueBotsData, RewardsPaid);
};

}  // namespace Code
