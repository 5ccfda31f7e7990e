#pragma once

#include "foundation/prelude.h"

namespace Code {

/// A simulated opponent in a tournament.
struct TournamentBotData {
    int UsernamePacked = 0;
    int Place = 0;
    int EventPoints = 0;
    float PointsPerHour = 0;
    int LastMoveTimestamp = 0;
    float LeftoverPoints = 0;
    RECORD(UsernamePacked, Place, EventPoints, PointsPerHour, LastMoveTimestamp, LeftoverPoints);
};

/// What the save keeps of a tournament.
struct TournamentEventProgress {
    bool NeedToShowPopUp = true;
    bool HasUnclaimedRewardsTimeout = false;
    bool StartInfoShowed = false;
    int Place = 0;
    int PrevSeenEventPoints = 0;
    int EventPoints = 0;
    int AnalyticsEnterNumber = 0;
    int SeenPlace = 0;
    bool SeenPlaceChange = false;
    List<TournamentBotData> TournamentBotsData;
    /// The final place once its gift has been paid, 0 before: a game that quits under the end's windows tells that
    /// place again at the next launch, without its gift, which is the player's already.
    int PaidPlace = 0;
    RECORD(NeedToShowPopUp, HasUnclaimedRewardsTimeout, StartInfoShowed, Place, PrevSeenEventPoints, EventPoints,
           AnalyticsEnterNumber, SeenPlace, SeenPlaceChange, TournamentBotsData, PaidPlace);
};

}  // namespace Code
