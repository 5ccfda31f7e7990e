#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct EventDataModel;

/// A running event or offer, as the scheduler drives it. Kinds derive from `ScheduledEvent` or `EventKind`.
class IGameEvent : public Service {
public:
    /// Names the schedule's record that the event runs for, and its progress in the save.
    std::string RemoteID;
    /// The event wants to end before its time.
    bool AskedToBeDisabled = false;
    /// Set by the scheduler just before `BeginCleanup`.
    bool NeedToCleanup = false;
    /// The event has wound down, and may be disposed.
    bool CleanupComplete = false;

    virtual Ref<EventDataModel> Model() const = 0;

    virtual void Initialize() = 0;
    /// Sets `CleanupComplete` at once, or when the player has claimed what is left.
    virtual void BeginCleanup() = 0;
    /// After a cloud save it is followed by another `Initialize`.
    virtual void Dispose(bool removeProgress) = 0;

    /// The event's own levels, in the order of play.
    virtual List<std::string> LevelIds() const { return {}; }
    /// Daily quests go by it.
    virtual int GetTotalLevels() const { return LevelIds().Count(); }
    /// The analytics report these as a share of `LevelIds`.
    virtual int CompletedLevelCount() const { return 0; }
};

}  // namespace Code
