#pragma once

#include "foundation/prelude.h"
#include "levels/data/data_model.h"

namespace Code {

/// The levels of a calendar month, one for each day.
struct MonthLevelsData : DataModel {
    List<std::string> Levels;

    DERIVED_RECORD(DataModel, Levels);
};

}  // namespace Code
