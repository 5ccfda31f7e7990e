#pragma once

#include "scripted/scripted_record.h"

namespace Code {

/// Counts the player's progress towards one achievement.
// UNFINISHED: its operations and its kinds
class IAchievement : public Service {
public:
    static constexpr auto Policy = InstantiationPolicy::Transient;
};

struct IAchievementData : ScriptedRecord<IAchievementData, IAchievement> {};

}  // namespace Code
