#pragma once

#include "content/configs/gift.h"
#include "events/event_theme.h"

namespace Code {

/// A race for points over a weekend, against simulated players.
struct TournamentEventData : ThemedEventData {
    std::string CardButtonTerm = "common.play";
    /// On the lose screen: the points this level would have added, which a restart gives up, `{0}` being the points and
    /// their sign.
    std::string RestartLevelTerm = "tournament.restart_level";
    int LevelTilesPerPoint = 50;
    // Carried, but the points of a level always lie between 1 and 15.
    int MinPoints = 1;
    int MaxPoints = 15;
    /// Entry i is the gift of place i + 1.
    List<GiftReward> GiftRewards;

    DERIVED_RECORD(ThemedEventData, CardButtonTerm, RestartLevelTerm, LevelTilesPerPoint, MinPoints, MaxPoints,
                   GiftRewards);

    EventDataType Type() const override { return EventDataType::TournamentEvent; }
};

}  // namespace Code
