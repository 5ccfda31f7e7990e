#pragma once

#include "foundation/prelude.h"

namespace Code {

class PremiumLevelsHelper;

/// The levels that an event has made premium, so that it can take back exactly those.
class EventPremiumLevels {
public:
    explicit EventPremiumLevels(PremiumLevelsHelper& helper) : _helper(helper) {}

    /// Every `step`-th of the levels; none for a step below 1.
    void Register(const List<std::string>& levelIds, int step);
    void Unregister();

private:
    PremiumLevelsHelper& _helper;
    List<std::string> _registered;
};

}  // namespace Code
