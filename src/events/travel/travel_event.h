#pragma once

#include "events/game_event.h"

namespace Code {

/// A journey through stages of levels, which may run on an energy of its own.
// UNFINISHED: the event itself; EventGoodsProcessor and the level flow call these members
class TravelEvent : public IGameEvent {
public:
    bool IsEventEnergyEnabled() const { return false; }
    /// The energy held, and its maximum.
    std::pair<int, int> GetEnergy() const { return {0, 0}; }
    void RestoreEnergy(int amount, const std::string& place) {}
    void ActivateInfiniteEnergy(int hours) {}
    /// The level that the journey has reached; empty without progress and past its end.
    std::string CurrentLevelId() const { return {}; }
    void CompleteLevel() {}
    void ShowMainView(const std::string& enterType) {}
};

}  // namespace Code
