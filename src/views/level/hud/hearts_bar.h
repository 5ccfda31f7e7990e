#pragma once

#include "foundation/prelude.h"

namespace Code {

/// Whatever shows a level's lives: its hearts, or an event's keys or energy.
class IHeartsBar {
public:
    virtual ~IHeartsBar() = default;

    /// Empties the life at this index, which is the number of lives left.
    virtual Promise<> Take(int heartIndex) = 0;
    /// The shield is used up.
    virtual Promise<> AnimateShieldReturnToDefault() = 0;
    virtual Promise<> AnimateShieldActivate() = 0;
    /// The shield has absorbed a wrong move.
    virtual void AnimateHeartDefence() = 0;
};

}  // namespace Code
