#pragma once

#include "events/game_event.h"

namespace Code {

/// A themed set of levels with three rewards.
// UNFINISHED: the event itself; the level flow calls these members
class CommonEvent : public IGameEvent {
public:
    void ShowMainView(const std::string& enterType) {}
};

}  // namespace Code
