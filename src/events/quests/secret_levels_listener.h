#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Unlocks secret levels as the daily streak grows.
class SecretLevelsListener : public Service {
public:
    void Initialize();
};

}  // namespace Code
