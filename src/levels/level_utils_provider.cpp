#include "levels/level_utils_provider.h"

#include "playerdata/model/level_progress.h"

namespace Code {

REGISTER_SERVICE(LevelUtilsProvider);

float LevelUtilsProvider::GetFillFromProgress(const LevelProgress& progress) {
    if (progress.TotalCells == 0) return 0;
    return static_cast<float>(progress.OpenedCells.Count()) / static_cast<float>(progress.TotalCells);
}

}  // namespace Code
