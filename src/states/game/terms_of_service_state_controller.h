#pragma once

#include "foundation/injection/service.h"

namespace Code {

class SplashProgress;
class TimeProvider;

/// The part of loading that asks for the player's consent and then obtains the device's app-set id.
class TermsOfServiceStateController : public Service {
public:
    /// Starts as the clock next ticks. Joins a flow that is under way.
    Promise<> BeginFlow();

private:
    Promise<> RunFlow();
    Promise<> AskForConsent();
    Promise<> RequestAppSetId();
    Promise<> NextTick();
    void AdvanceSplash();

    SplashProgress& _progress = Inject();
    TimeProvider& _timeProvider = Inject();
    Promise<> _promise;
};

}  // namespace Code
