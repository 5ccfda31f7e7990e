#pragma once

#include "events/game_event.h"

namespace Code {

/// Stages of levels, opened by the keys left at the end of each.
// UNFINISHED: the event itself; the level flow calls these members
class CommonKeysEvent : public IGameEvent {
public:
    /// The levels of the claimed stages and of the one after them.
    List<std::string> OpenedLevelIds() const { return {}; }
    int IncompleteOpenedLevelsAmount() const { return 0; }
    void SetLevelKeys(const std::string& levelId, int hearts) {}
    void ShowMainView(const std::string& enterType) {}
};

}  // namespace Code
