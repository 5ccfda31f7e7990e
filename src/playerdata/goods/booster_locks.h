#pragma once

#include "foundation/prelude.h"

namespace Code {

enum class BoosterType;
class ICurrency;

/// Whether the player may use a booster yet, for the goods and shops below the level's booster bar, which decides and
/// implements it; the composition root binds it.
class IBoosterLocks {
public:
    virtual ~IBoosterLocks() = default;

    virtual bool IsBoosterLocked(BoosterType type) const = 0;
};

/// Whether a good on offer is a booster that the player cannot use yet; what it gives is kept all the same.
bool IsLockedBooster(const IBoosterLocks& locks, const Ref<ICurrency>& good);

}  // namespace Code
