#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Holds the selected skin and those the player owns.
class SkinsController : public Service {
public:
    void Init();
};

}  // namespace Code
