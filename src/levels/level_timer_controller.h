#pragma once

#include "foundation/injection/service.h"

namespace Code {

class TimeProvider;

/// Counts the seconds spent in a level, for analytics.
class LevelTimerController : public Service {
public:
    int Seconds() const { return _seconds; }

    /// Starts again from 0.
    void ActivateTimer();
    void DeactivateTimer();
    void ResetTimer() { _seconds = 0; }

private:
    void IncreaseTime() { ++_seconds; }

    TimeProvider& _timeProvider = Inject();
    int _seconds = 0;
};

}  // namespace Code
