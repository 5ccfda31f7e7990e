#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Spends hearts and refills them over time.
class EnergyController : public Service {
public:
    void Initialize();
    void RestartAfterRemoteSave();
};

}  // namespace Code
