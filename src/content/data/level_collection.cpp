/*
 * Registers LevelCollection as an EventDataModel subtype and supplies its defaults.
 */
#include "content/data/level_collection.h"

#include "engine/core/serialize.h"
#include "playerdata/goods/goods.h"
#include "scripted/conditions/any_levels_completed.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, LevelCollection);

// Unless replaced, the condition is at least 40 completed levels and the price is 500 coins.
LevelCollection::LevelCollection()
    : Condition(New<AnyLevelsCompleted>(Comparison::GreaterOrEqual, 40)), Price(New<Coins>(500)) {}

}  // namespace Code
