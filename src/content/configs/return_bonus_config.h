#pragma once

#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"

namespace Code {

struct ReturnBonusTier {
    int MinAbsenceDays = 7;
    /// How many of the scheduled collections that ended meanwhile are handed back.
    int MissedCollectionsCount = 0;
    List<Ref<ICurrency>> Rewards;

    RECORD(MinAbsenceDays, MissedCollectionsCount, Rewards);
};

/// The gift for coming back after days away.
struct ReturnBonusConfig {
    bool Enabled = false;
    int PopupPriority = 0;
    std::string TitleTerm;
    std::string DescriptionTerm;
    List<ReturnBonusTier> Tiers;

    RECORD(Enabled, PopupPriority, TitleTerm, DescriptionTerm, Tiers);
};

}  // namespace Code
