#pragma once

#include "events/game_event.h"

namespace Code {

/// Fields of buried treasure, dug with pickaxes.
// UNFINISHED: the event itself; EventGoodsProcessor calls these members
class DiggingEvent : public IGameEvent {
public:
    void AddPickaxes(int value, const std::string& source) {}
    void ReservePickaxes(int value) {}
};

}  // namespace Code
