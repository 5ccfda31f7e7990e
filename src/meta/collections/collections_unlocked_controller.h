#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Announces newly unlocked collections.
class CollectionsUnlockedController : public Service {
public:
    void Init();
};

}  // namespace Code
