#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Asks the player to update when remote configuration wants a newer build.
// UNFINISHED: the check and its window
class NewVersionChecker : public Service {
public:
    Promise<> CheckNewVersion() { return Promise<>::Resolved(); }
};

}  // namespace Code
