#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Knows the level of each calendar day.
class CalendarLevelsProvider : public Service {
public:
    Promise<> Initialize();
};

}  // namespace Code
