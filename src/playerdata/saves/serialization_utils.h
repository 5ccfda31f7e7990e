#pragma once

#include "engine/core/json.h"
#include "foundation/prelude.h"

namespace Code {

struct PlayerModel;

/// The player record as JSON. This is the one place that knows every record a save can hold.
namespace SerializationUtils {

std::string Serialize(const PlayerModel& model);
/// Reads a migrated save. A member that cannot be read is logged and keeps its default.
Ref<PlayerModel> Deserialize(const Json& save);
Ref<PlayerModel> GetCopy(const PlayerModel& model);

}  // namespace SerializationUtils
}  // namespace Code
