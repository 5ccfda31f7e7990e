#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Counts progress towards the achievements.
class AchievementsController : public Service {
public:
    void Initialize();
};

}  // namespace Code
