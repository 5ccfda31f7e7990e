#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Offers keys for an ad during a level.
// UNFINISHED: the controller itself; the level flow calls these members
class RestoreKeysButtonController : public Service {
public:
    void Tick() {}
    void Hide() {}
};

}  // namespace Code
