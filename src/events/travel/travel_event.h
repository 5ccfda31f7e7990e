#pragma once

#include "events/game_event.h"

namespace Code {

/// A journey through stages of levels, which may run on an energy of its own.
// UNFINISHED: the event itself; EventGoodsProcessor calls these members
class TravelEvent : public IGameEvent {
public:
    bool IsEventEnergyEnabled() const { return false; }
    void RestoreEnergy(int amount, const std::string& place) {}
    void ActivateInfiniteEnergy(int hours) {}
};

}  // namespace Code
