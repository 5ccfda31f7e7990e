/*
 * Picks out booster goods and asks the given locks about their type; a good of another kind counts
 * as not locked.
 */
#include "playerdata/goods/booster_locks.h"

#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"

namespace Code {

bool IsLockedBooster(const IBoosterLocks& locks, const Ref<ICurrency>& good) {
    const Ref<BoosterCurrency> booster = good.As<BoosterCurrency>();
    return booster && locks.IsBoosterLocked(CurrencyProcessor::GetBoosterType(booster));
}

}  // namespace Code
