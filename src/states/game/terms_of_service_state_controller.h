#pragma once

#include "foundation/injection/service.h"

namespace Code {

class SplashProgress;

/// The part of loading that asks for the player's consent and then obtains the device's app-set id.
class TermsOfServiceStateController : public Service {
public:
    /// Starts in the next frame. Joins a flow that is under way.
    Promise<> BeginFlow();

private:
    Promise<> RunFlow();
    Promise<> AskForConsent();
    Promise<> RequestAppSetId();
    void AdvanceSplash();

    SplashProgress& _progress = Inject();
    Promise<> _promise;
};

}  // namespace Code
