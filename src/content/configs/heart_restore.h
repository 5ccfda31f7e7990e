/*
 * Describes ways to restore hearts, with a price and whether an ad may serve.
 */
#pragma once

#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"

namespace Code {

NAMED_ENUM(HeartRestoreType, AllHearts, OneHeart);

struct HeartRestoreData {
    Ref<ICurrency> Price;
    bool CanWatchAd = false;

    RECORD(Price, CanWatchAd);
};

}  // namespace Code
