#pragma once

#include "foundation/prelude.h"

namespace Code {

/// What the save keeps of a chained offer.
struct ChainedOfferProgress {
    HashSet<int> PurchasedLinks;
    int EffectiveEndTimestamp = 0;  // 0 until it is fixed
    RECORD(PurchasedLinks, EffectiveEndTimestamp);
};

}  // namespace Code
