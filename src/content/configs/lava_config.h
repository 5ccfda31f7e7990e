#pragma once

#include <array>

#include "foundation/prelude.h"
#include "scripted/conditions/any_levels_completed.h"

namespace Code {

/// The lava event, a race against bots.
struct LavaConfig {
    static constexpr std::array AvailableSizes{8, 10, 12};

    bool Enabled = false;
    Ref<AnyLevelsCompleted> AnounceCondition;
    Ref<AnyLevelsCompleted> Condition;
    std::string Preset;  ///< a `LavaEventPreset` id
    int TotalCoins = 0;  ///< shared by those who finish
    int StartHour = 0;
    int Duration = 0;          ///< hours
    int RestartCooldown = 30;  ///< minutes after a failed run
    Color PlayerColor;
    List<Color> BotColors;
    List<std::string> BotChars;

    RECORD(Enabled, AnounceCondition, Condition, Preset, TotalCoins, StartHour, Duration, RestartCooldown, PlayerColor,
           BotColors, BotChars);
};

}  // namespace Code
