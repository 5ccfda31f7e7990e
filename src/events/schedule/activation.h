#pragma once

#include "engine/core/date_time.h"
#include "foundation/prelude.h"

namespace Code {

struct EventInfo;
struct IEventActivationData;

/// What an activation rule says of one moment. Times are seconds of the game clock.
struct EventActivationData {
    bool Valid = false;
    bool CanBeRepeated = false;
    int Cooldown = 0;
    bool IsActive = false;
    int EndSeconds = 0;
    int StartSeconds = 0;
    int IntervalStart = 0;
    int IntervalEnd = 0;
};

/// `saved` is the record of the event's latest run; null before the first.
EventActivationData EvaluateActivation(const IEventActivationData& rule, const EventInfo* saved, DateTime now);

}  // namespace Code
