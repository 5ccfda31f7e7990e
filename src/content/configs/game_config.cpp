/*
 * Builds the main and the new level orders, each with its own cache and swaps.
 * `IsAlternativeLevels` switches both together.
 */
#include "content/configs/game_config.h"

namespace Code {

const List<std::string>& GameConfig::GetLevels() {
    return _modifiedLevels.Get(Levels, IsAlternativeLevels ? &AlternativeLevels : nullptr, LevelSwapDataMultiple);
}

const List<std::string>& GameConfig::GetNewLevels() {
    return _modifiedNewLevels.Get(NewLevels, IsAlternativeLevels ? &AlternativeNewLevels : nullptr,
                                  NewLevelsSwapDataMultiple);
}

}  // namespace Code
