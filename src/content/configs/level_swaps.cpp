/*
 * Builds the level order: an alternative list is laid over the main one, then swaps replace single
 * levels. LevelOrder caches the result with copies of its inputs and rebuilds when they differ,
 * while FindLevelSwapError checks swaps separately.
 */
#include "content/configs/level_swaps.h"

namespace Code {
namespace {

/// The alternative order as far as it reaches, and the main order from there on.
List<std::string> Overlay(const List<std::string>& main, List<std::string> alternative) {
    // The copy taken by value grows, not the caller's list. Main a, b, c with alternative x gives
    // x, b, c; a longer alternative stays whole.
    for (int i = alternative.Count(); i < main.Count(); ++i) alternative.Add(main[i]);
    return alternative;
}

}  // namespace

List<std::string> ApplyLevelSwaps(const List<std::string>& levels, const List<LevelSwapDataMultiple>& swaps) {
    List<std::string> result;
    for (const std::string& level : levels) {
        bool swapped = false;
        for (const LevelSwapDataMultiple& swap : swaps) {
            if (swap.Source != level) continue;
            // Targets are not swapped again: with A to B and B to C, the list A, B becomes B, C.
            // An empty Target drops the level.
            result.AddRange(swap.Target);
            swapped = true;
        }
        if (!swapped) result.Add(level);
    }
    return result;
}

const List<std::string>& LevelOrder::Get(const List<std::string>& levels, const List<std::string>* alternative,
                                         const List<LevelSwapDataMultiple>& swaps) {
    // Returning before any assignment keeps references from earlier calls valid; a rebuild changes
    // the list they refer to.
    if (IsMadeFrom(levels, alternative, swaps)) return _order;
    _order = ApplyLevelSwaps(alternative ? Overlay(levels, *alternative) : levels, swaps);
    _made = true;
    _hasAlternative = alternative != nullptr;
    _levels = levels;
    _alternative = alternative ? *alternative : List<std::string>();
    _swaps = swaps;
    return _order;
}

bool LevelOrder::IsMadeFrom(const List<std::string>& levels, const List<std::string>* alternative,
                            const List<LevelSwapDataMultiple>& swaps) const {
    // Null and an empty alternative are both stored as an empty list, so the flag tells them
    // apart.
    if (!_made || _hasAlternative != (alternative != nullptr)) return false;
    return _levels == levels && (!alternative || _alternative == *alternative) && _swaps == swaps;
}

std::optional<std::string> FindLevelSwapError(const List<LevelSwapDataMultiple>& swaps) {
    HashSet<std::string> sources;
    HashSet<std::string> targets;
    for (const LevelSwapDataMultiple& swap : swaps) {
        // Sources and targets have separate sets, so a level may be once a source and once a
        // target.
        if (!sources.Add(swap.Source)) return "Double Source id: " + swap.Source;
        for (const std::string& target : swap.Target) {
            if (!targets.Add(target)) return "Double Target id: " + target;
        }
    }
    return std::nullopt;
}

}  // namespace Code
