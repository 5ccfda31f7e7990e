#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Knows which levels are premium.
class PremiumLevelsHelper : public Service {
public:
    void Init();
    void Refresh();
    bool IsPremiumLevel(const std::string& /*levelId*/) const { return false; }  // UNFINISHED
};

}  // namespace Code
