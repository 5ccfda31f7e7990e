#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Chooses the look of golden tiles.
class GoldenTileSkinController : public Service {
public:
    void Initialize();

    /// The id of the skin that the next level loads.
    std::string ActiveSkin;
};

}  // namespace Code
