#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Announces that stories have been unlocked.
class StoriesUnlockedController : public Service {
public:
    void Init();
};

}  // namespace Code
