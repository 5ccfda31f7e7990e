#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Finds the unfinished level to resume.
class ContinueLevelController : public Service {
public:
    bool CanContinueLevelOnSessionStart() const;
};

}  // namespace Code
