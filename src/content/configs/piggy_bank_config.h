#pragma once

#include "events/schedule/time_pickers.h"
#include "foundation/prelude.h"
#include "scripted/condition.h"

namespace Code {

struct PiggyBankConfig {
    bool Enabled = false;
    Ref<IConditionData> Condition;
    EventWeekDaysPicker DayPicker;
    std::string Price;  ///< the product identifier
    int CoinsToOpen = 0;
    int MaxCoins = 1;
    /// Coins put in for each coin earned.
    float CoinsCoefficient = 1;

    RECORD(Enabled, Condition, DayPicker, Price, CoinsToOpen, MaxCoins, CoinsCoefficient);
};

}  // namespace Code
