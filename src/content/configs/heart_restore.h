#pragma once

#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"

namespace Code {

NAMED_ENUM(HeartRestoreType, AllHearts, OneHeart);

/// What a restore of this kind gives, as the card or button that offers it writes it: one more, or all there may be.
inline const char* RestoreAmountText(HeartRestoreType restoreType) {
    switch (restoreType) {
        case HeartRestoreType::AllHearts: return "MAX";
        case HeartRestoreType::OneHeart: return "+1";
    }
    throw std::out_of_range("restoreType");
}

struct HeartRestoreData {
    Ref<ICurrency> Price;
    bool CanWatchAd = false;

    RECORD(Price, CanWatchAd);
};

}  // namespace Code
