#pragma once

#include "content/configs/game_difficulty_config.h"
#include "events/event_theme.h"

namespace Code {

class ICurrency;

/// A grid played in any order, or a road of timed levels.
NAMED_ENUM(CommonEventType, Regular, Sequential);

struct CommonEventLevelData {
    std::string Level;
    // For the timed levels of a sequential event.
    TimerLevelDifficulty TimerModeDifficulty{};
    float TimerModifier = 1;

    RECORD(Level, TimerModeDifficulty, TimerModifier);
};

/// What a common event is made of.
struct CommonEventData : ThemedEventData {
    CommonEventType EventType = CommonEventType::Regular;
    bool UseBigArrows = false;
    /// How many of `EventLevels` count.
    int LevelsUsed = 0;
    bool HasPremiumLevels = false;
    int PremiumLevelsStep = 0;
    int SmallCompleteLevels = 0;
    int MediumCompleteLevels = 0;
    List<Ref<ICurrency>> SmallRewards;
    List<Ref<ICurrency>> MediumRewards;
    List<Ref<ICurrency>> BigRewards;
    List<CommonEventLevelData> EventLevels;

    DERIVED_RECORD(ThemedEventData, EventType, UseBigArrows, LevelsUsed, HasPremiumLevels, PremiumLevelsStep,
                   SmallCompleteLevels, MediumCompleteLevels, SmallRewards, MediumRewards, BigRewards, EventLevels);

    EventDataType Type() const override { return EventDataType::CommonEvent; }
};

}  // namespace Code
