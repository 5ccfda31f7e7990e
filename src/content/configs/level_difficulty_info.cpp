/*
 * Parses semicolon-terminated key and number pairs and keeps them in one table shared by the whole
 * program. Initialize merges parsed text into that table, and LevelDifficulties hands out the
 * table itself, so a caller's edits are seen by all.
 */
#include "content/configs/level_difficulty_info.h"

namespace Code {
namespace {

Static<Dictionary<std::string, int>> Difficulties;

/// Cuts the next field, which is never empty, and its semicolon off the text.
std::string_view TakeField(std::string_view& text) {
    // Searching from 1 keeps a field from being empty: ";a;" yields the field ";a".
    const size_t end = text.find(';', 1);
    if (end == std::string_view::npos) throw std::runtime_error("A level table does not end with a semicolon");
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end + 1);
    return field;
}

}  // namespace

Dictionary<std::string, int> ParseLevelTable(std::string_view text) {
    Dictionary<std::string, int> table;
    while (!text.empty()) {
        const std::string key(TakeField(text));
        const std::optional<int> value = ParseInt(TakeField(text));
        if (!value) throw std::runtime_error("A level table holds no integer for " + key);
        table.Set(key, *value);
    }
    return table;
}

Dictionary<std::string, int>& LevelDifficultyInfo::LevelDifficulties() {
    return *Difficulties;
}

void LevelDifficultyInfo::Initialize(std::string_view text) {
    // The whole text is parsed before the first Set, so text that throws leaves the shared table
    // as it was. A repeated call overwrites levels it names and keeps the rest.
    for (const auto& [level, difficulty] : ParseLevelTable(text)) Difficulties->Set(level, difficulty);
}

}  // namespace Code
