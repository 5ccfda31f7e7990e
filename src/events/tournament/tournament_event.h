#pragma once

#include "events/game_event.h"

namespace Code {

/// A race for points against simulated opponents.
// UNFINISHED: the event itself; EventGoodsProcessor calls these members
class TournamentEvent : public IGameEvent {
public:
    void AddEventPoints(int points) {}
    void AddEventPointsByLevel(int tiles) {}
    int GetLevelReward(int tiles) const { return 0; }
    /// Says that a restart forfeits the level's points, `{0}`.
    std::string RestartLevelTerm() const { return {}; }
};

}  // namespace Code
