#pragma once

#include "foundation/prelude.h"

namespace Code {

/// Reads a table of the form "key;12;other;3;". Throws when a field is unterminated or a value is no integer.
Dictionary<std::string, int> ParseLevelTable(std::string_view text);

/// The difficulty index of every level, known without loading the level.
namespace LevelDifficultyInfo {

Dictionary<std::string, int>& LevelDifficulties();
void Initialize(std::string_view text);

}  // namespace LevelDifficultyInfo
}  // namespace Code
