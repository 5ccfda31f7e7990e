#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct EventDataModel;

/// A running event or offer.
// UNFINISHED: the rest of the scheduler's contract
class IGameEvent : public Service {
public:
    virtual Ref<EventDataModel> Model() const = 0;
    /// How many levels the event has; daily quests go by it.
    // UNFINISHED: override in CommonEvent (EventLevels), BookEvent (Pages), LinesEvent, and TravelEvent and
    // CommonKeysEvent (the levels of all Stages)
    virtual int GetTotalLevels() const { return 0; }
    /// The event's own levels, in the order of play.
    // UNFINISHED: override in CommonEvent (the first GetLevelCount() of EventLevels), BookEvent (the Level of each
    // page), TravelEvent and CommonKeysEvent (the levels of all Stages)
    virtual List<std::string> LevelIds() const { return {}; }

    /// Names the schedule's record that the event runs for, and its progress in the save.
    std::string RemoteID;
};

}  // namespace Code
