#pragma once

#include "foundation/prelude.h"

namespace Code {

enum class BoosterType;

/// The boosters' analytics that read the running level, for the goods below the analytics that grant and spend
/// boosters. `AnalyticsFacade` implements them, and the composition root binds it.
class IBoosterEvents {
public:
    virtual ~IBoosterEvents() = default;

    virtual void SendBoosterUse(BoosterType boosterType) = 0;
};

}  // namespace Code
