#pragma once

#include "content/configs/heart_restore.h"
#include "foundation/prelude.h"

namespace Code {

/// What it takes to go on after running out of keys in the keys event.
struct CommonKeysConfig {
    HeartRestoreType HeartsAdRestore{};
    HeartRestoreType NoHeartsOfferHeartRestore{};
    HeartRestoreType PriceRestoreType{};
    bool PriceHeartRestoreEnabled = false;
    List<HeartRestoreData> RestartPriceData;

    RECORD(HeartsAdRestore, NoHeartsOfferHeartRestore, PriceRestoreType, PriceHeartRestoreEnabled, RestartPriceData);
};

}  // namespace Code
