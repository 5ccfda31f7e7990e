/*
 * Marks each picture's cells on a flat grid, then walks its rows and columns and counts those
 * whose filled cells fall into separate runs.
 */
#include "levels/measurement/count_holes_work.h"

namespace Code {
namespace {

// The stride lets one loop walk a row (1) or a column (the width). Empty cells at the ends don't
// count: .XX. has one run, X.X has two.
bool HasInnerGap(const List<bool>& filled, int first, int stride, int length) {
    int runs = 0;
    bool inRun = false;
    for (int i = 0; i < length; ++i) {
        const bool wasInRun = std::exchange(inRun, filled[first + i * stride]);
        if (inRun && !wasInRun) ++runs;
    }
    return runs > 1;
}

}  // namespace

void CountHolesWork::DoWork() {
    for (CountLevelData& level : Data) {
        List<bool> filled = List<bool>::Filled(level.Width * level.Height);
        for (const int cell : level.Cells) filled[cell] = true;

        for (int y = 0; y < level.Height; ++y)
            level.RowsWithSpace += HasInnerGap(filled, y * level.Width, 1, level.Width);
        for (int x = 0; x < level.Width; ++x)
            level.ColumnsWithSpace += HasInnerGap(filled, x, level.Width, level.Height);
    }
}

}  // namespace Code
