#pragma once

#include "playerdata/goods/booster_locks.h"

/// Every booster open, for a view that asks which of its goods wear a lock.
struct NoBoosterLocks final : Code::IBoosterLocks {
    bool IsBoosterLocked(Code::BoosterType) const override { return false; }
};
