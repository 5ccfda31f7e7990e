#pragma once

#include "events/game_event.h"

namespace Code {

/// A ladder of leagues, climbed by points.
// UNFINISHED: the event itself; the win of a level calls these members
class LeaguesEvent : public IGameEvent {
public:
    void AddEventPointsByLevel(int tiles) {}
};

}  // namespace Code
