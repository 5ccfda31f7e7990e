#pragma once

#include "events/event_data_model.h"

namespace Code {

/// The pickaxes that a won level of one difficulty pays.
struct DifficultyRewardData {
    int Difficulty = 0;
    int PickaxesAmount = 0;

    RECORD(Difficulty, PickaxesAmount);
};

/// What a digging event is made of.
// UNFINISHED: its fields, rewards and looks, and its record; the win of a level reads these
struct DiggingEventData : EventDataModel {
    List<DifficultyRewardData> DifficultiesRewardData;
};

}  // namespace Code
