#pragma once

#include "engine/render/sprite.h"
#include "events/event_data_type.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"

namespace Code {

/// The icons of goods in offer views.
struct OffersArtConfig {
    Dictionary<RewardType, Sprite> RewardSprites;
    Dictionary<EventDataType, Sprite> EventPointsSprites;

    RECORD(RewardSprites, EventPointsSprites);
};

}  // namespace Code
