#include "content/configs/level_swaps.h"

namespace Code {

List<std::string> ApplyLevelSwaps(const List<std::string>& levels, const List<LevelSwapDataMultiple>& swaps) {
    List<std::string> result;
    for (const std::string& level : levels) {
        bool swapped = false;
        for (const LevelSwapDataMultiple& swap : swaps) {
            if (swap.Source != level) continue;
            result.AddRange(swap.Target);
            swapped = true;
        }
        if (!swapped) result.Add(level);
    }
    return result;
}

std::optional<std::string> FindLevelSwapError(const List<LevelSwapDataMultiple>& swaps) {
    HashSet<std::string> sources;
    HashSet<std::string> targets;
    for (const LevelSwapDataMultiple& swap : swaps) {
        if (!sources.Add(swap.Source)) return "Double Source id: " + swap.Source;
        for (const std::string& target : swap.Target) {
            if (!targets.Add(target)) return "Double Target id: " + target;
        }
    }
    return std::nullopt;
}

}  // namespace Code
