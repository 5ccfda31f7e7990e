#pragma once

#include <string>

#include "scripted/condition.h"

namespace Code::Scripted {

/// The level being played is the one named. A tutorial level's lesson is the step that asks for it so.
struct CurrentLevel : IConditionData {
    std::string Level;
    RECORD(Level);
};

}  // namespace Code::Scripted
