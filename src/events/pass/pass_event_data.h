#pragma once

#include "events/event_data_model.h"

namespace Code {

/// What a pass event is made of.
// UNFINISHED: its stages, rewards and looks, and its record; the win of a level reads these
struct PassEventData : EventDataModel {
    /// The points for each golden tile.
    int GoldTilePointsModifier = 0;
};

}  // namespace Code
