#pragma once

#include "events/event_theme.h"

namespace Code {

class ICurrency;

/// A few levels played one after another; the last one pays the stage's rewards.
struct TravelStage {
    List<std::string> Levels;
    List<Ref<ICurrency>> Rewards;
    /// The stage's last level is played with secret arrows.
    bool IsSecret = false;

    RECORD(Levels, Rewards, IsSecret);
};

/// What a travel event is made of.
struct TravelEventData : ThemedEventData {
    /// Its levels run on the event's own energy instead of hearts.
    bool IsEventEnergyEnabled = false;
    List<TravelStage> Stages;

    DERIVED_RECORD(ThemedEventData, IsEventEnergyEnabled, Stages);

    EventDataType Type() const override { return EventDataType::TravelEvent; }
};

}  // namespace Code
