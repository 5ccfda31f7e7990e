/*
 * Saves roll history as JSON in a file and reads it back, while the service registered for the
 * interface is the one that keeps nothing.
 */
#include "foundation/random/roll_history.h"

#include "engine/core/serialize.h"

namespace Code {

REGISTER_SERVICE(RollHistorySerializerMock, IRollHistorySerializer);

BinaryRollHistorySerializer::BinaryRollHistorySerializer(Platform::Path filePath) : _filePath(std::move(filePath)) {
    // Tests the member, since the parameter has been moved from.
    if (_filePath.empty()) throw std::invalid_argument("_filePath");
}

void BinaryRollHistorySerializer::Serialize(const RollHistoryContainer& history) {
    std::ignore = Platform::Files::WriteAtomically(_filePath, ToJson(history));
}

RollHistoryContainer BinaryRollHistorySerializer::Deserialize() {
    try {
        return FromJson<RollHistoryContainer>(Platform::Files::Read(_filePath).value_or("{}"));
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace Code
