#pragma once

#include "foundation/prelude.h"

namespace Code {

enum class BoosterType;

/// Whether the player may use a booster yet, for the goods and shops below the level's booster bar, which decides and
/// implements it; the composition root binds it.
class IBoosterLocks {
public:
    virtual ~IBoosterLocks() = default;

    virtual bool IsBoosterLocked(BoosterType type) const = 0;
};

}  // namespace Code
