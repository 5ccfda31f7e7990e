#pragma once

#include "foundation/prelude.h"

namespace Code {

/// Wherever `Source` stands in a level list, the `Target` levels stand instead.
struct LevelSwapDataMultiple {
    std::string Source;
    List<std::string> Target;

    RECORD(Source, Target);

    bool operator==(const LevelSwapDataMultiple&) const = default;
};

List<std::string> ApplyLevelSwaps(const List<std::string>& levels, const List<LevelSwapDataMultiple>& swaps);

/// A level order in force, made once and kept until a list it comes from changes, as a patch may change them: a caller
/// that holds the order across another call still reads what it was given.
class LevelOrder {
public:
    /// `levels` with the swaps applied; with an alternative list, that list as far as it reaches and `levels` beyond.
    const List<std::string>& Get(const List<std::string>& levels, const List<std::string>* alternative,
                                 const List<LevelSwapDataMultiple>& swaps);

private:
    bool IsMadeFrom(const List<std::string>& levels, const List<std::string>* alternative,
                    const List<LevelSwapDataMultiple>& swaps) const;

    bool _made = false;
    bool _hasAlternative = false;
    List<std::string> _levels;
    List<std::string> _alternative;
    List<LevelSwapDataMultiple> _swaps;
    List<std::string> _order;
};

/// Names the first level that is swapped out twice or swapped in twice.
std::optional<std::string> FindLevelSwapError(const List<LevelSwapDataMultiple>& swaps);

}  // namespace Code
