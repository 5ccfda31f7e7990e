#pragma once

#include "foundation/prelude.h"

namespace Code {

struct CountLevelData {
    std::string LevelId;
    int RowsWithSpace = 0;
    int ColumnsWithSpace = 0;
    int Width = 0;
    int Height = 0;
    List<short> Cells;
};

/// For tuning: counts the rows and columns of each picture that have a gap inside them.
struct CountHolesWork {
    List<CountLevelData> Data;

    void DoWork();
};

}  // namespace Code
