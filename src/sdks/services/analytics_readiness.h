#pragma once

#include "foundation/prelude.h"

namespace Code {

/// Whether the product analytics have started, for an area below them that waits to report to them.
/// `FirebaseInitializer` implements it, and the composition root binds it.
class IAnalyticsReadiness {
public:
    virtual ~IAnalyticsReadiness() = default;

    virtual bool IsAnalyticsReady() const = 0;
};

}  // namespace Code
