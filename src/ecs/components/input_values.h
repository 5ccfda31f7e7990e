#pragma once

#include "ecs/components/magnet_side.h"
#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(AllowedMoveType, Merge, Picture);

// What set an explosion off.
enum class BombType { Booster, Cell };

struct TutorialArrowClickedData {
    Vector2Int Position{};
    bool Result = false;  // the tap freed the arrow
};

}  // namespace Code
