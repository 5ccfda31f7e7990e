#include "content/configs/game_config.h"

namespace Code {
namespace {

/// The alternative order as far as it reaches, and the main order from there on.
List<std::string> Overlay(const List<std::string>& main, List<std::string> alternative) {
    for (int i = alternative.Count(); i < main.Count(); ++i) alternative.Add(main[i]);
    return alternative;
}

}  // namespace

const List<std::string>& GameConfig::GetLevels() {
    _modifiedLevels =
        ApplyLevelSwaps(IsAlternativeLevels ? Overlay(Levels, AlternativeLevels) : Levels, LevelSwapDataMultiple);
    return _modifiedLevels;
}

const List<std::string>& GameConfig::GetNewLevels() {
    _modifiedNewLevels = ApplyLevelSwaps(IsAlternativeLevels ? Overlay(NewLevels, AlternativeNewLevels) : NewLevels,
                                         NewLevelsSwapDataMultiple);
    return _modifiedNewLevels;
}

}  // namespace Code
