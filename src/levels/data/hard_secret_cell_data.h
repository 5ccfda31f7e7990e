#pragma once

#include "engine/core/record.h"

namespace Code {

/// An arrow that stays hidden until more than `Stage` of its neighbours have opened.
struct HardSecretCellData {
    short Cell = 0;
    int Stage = 0;

    RECORD(Cell, Stage);
};

}  // namespace Code
