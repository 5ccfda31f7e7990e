/*
 * Stores a cell's two numbers as one text, so 2 and 5 become "2 5".
 */
#include "playerdata/model/level_progress.h"

#include "engine/core/json.h"

namespace Code {

void HardSecretLevelData::WriteJson(JsonWriter& writer) const {
    writer.String(Format("{0} {1}", Stage, StartStage));
}

void HardSecretLevelData::ReadJson(const JsonReader& reader) {
    if (!reader.IsString()) return;
    const List<std::string> numbers = Split(reader.String(), " ");
    const std::optional<int> stage = ParseInt(numbers.GetOr(0));
    const std::optional<int> startStage = ParseInt(numbers.GetOr(1));
    // Both numbers must parse before either is assigned, so a bad text changes neither field.
    if (stage && startStage) *this = {*stage, *startStage};
}

}  // namespace Code
