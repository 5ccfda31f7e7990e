#pragma once

#include "foundation/prelude.h"

namespace Code {

/// Wherever `Source` stands in a level list, the `Target` levels stand instead.
struct LevelSwapDataMultiple {
    std::string Source;
    List<std::string> Target;

    RECORD(Source, Target);
};

List<std::string> ApplyLevelSwaps(const List<std::string>& levels, const List<LevelSwapDataMultiple>& swaps);

/// Names the first level that is swapped out twice or swapped in twice.
std::optional<std::string> FindLevelSwapError(const List<LevelSwapDataMultiple>& swaps);

}  // namespace Code
