#pragma once

#include "foundation/prelude.h"

namespace Code {

/// What the save keeps of a chained offer.
struct ChainedOfferProgress {
    HashSet<int> PurchasedLinks;
    int EffectiveEndTimestamp = 0;  // 0 until it is fixed
    RECORD(PurchasedLinks, EffectiveEndTimestamp);
};

/// When a chain ends: at the end fixed for it, once it has one, else with the window it runs in. A chain that waited
/// behind an earlier one fixes its end a whole duration from when it came forward, so that end may lie past its run.
inline int ChainEnd(const ChainedOfferProgress* progress, int windowEnd) {
    return progress && progress->EffectiveEndTimestamp > 0 ? progress->EffectiveEndTimestamp : windowEnd;
}

}  // namespace Code
