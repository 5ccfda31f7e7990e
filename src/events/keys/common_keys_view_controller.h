#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Shows a keys event's keys in place of the hearts.
// UNFINISHED: the controller itself; the level flow calls these members
class CommonKeysViewController : public Service {
public:
    void Dispose() {}
};

}  // namespace Code
