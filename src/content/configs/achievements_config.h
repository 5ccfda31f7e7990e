/*
 * Holds plain achievement settings as data records without methods of their own.
 */
#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "scripted/conditions/any_levels_completed.h"

namespace Code {

struct AchievementVisualData {
    std::string TermInfoWindow;
    std::string TermRewardsWindow;
    Sprite GiftBoxIcon;

    RECORD(TermInfoWindow, TermRewardsWindow, GiftBoxIcon);
};

struct AchievementsConfig {
    // The three switches are separate fields and start off; nothing here makes one follow another,
    // so a reader has to test each one it depends on.
    bool Enabled = false;
    bool IsTabVisible = false;
    bool PlatesEnabled = false;
    float AchievementPlateBarFillDuration = 2.5f;
    // Null until it is set, so test it before use.
    Ref<AnyLevelsCompleted> Condition;
    List<std::string> Achievements;  ///< `AchievementData` ids, in display order
    List<AchievementVisualData> VisualData;

    RECORD(Enabled, IsTabVisible, PlatesEnabled, AchievementPlateBarFillDuration, Condition, Achievements, VisualData);
};

}  // namespace Code
