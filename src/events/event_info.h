#pragma once

#include "foundation/prelude.h"
#include "playerdata/model/nullable_text.h"

namespace Code {

NAMED_ENUM(EventStatus, Active, NotActive);

/// The scheduler's saved record of a started event. Times are seconds of the game clock.
struct EventInfo {
    EventStatus Status = EventStatus::Active;
    int EndUnixSeconds = 0;
    int StartUnixSeconds = 0;
    int FirstStartUnixSeconds = 0;  // carried over to every later run
    NullableText RemoteId;
    NullableText GameEventId;
    /// The weekly window in which the run started; 0 for events that are not weekly.
    int IntervalStart = 0;
    int IntervalEnd = 0;
    RECORD(Status, EndUnixSeconds, StartUnixSeconds, FirstStartUnixSeconds, RemoteId, GameEventId, IntervalStart,
           IntervalEnd);
};

}  // namespace Code
