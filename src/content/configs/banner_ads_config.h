#pragma once

#include "foundation/prelude.h"
#include "scripted/condition.h"

namespace Code {

/// The banner shows while it is enabled and all conditions hold.
struct BannerAdsConfig {
    bool IsEnabled = false;
    List<Ref<IConditionData>> Conditions;

    RECORD(IsEnabled, Conditions);
};

}  // namespace Code
