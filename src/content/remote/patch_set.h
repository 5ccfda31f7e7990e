#pragma once

#include "engine/core/serialize.h"
#include "foundation/prelude.h"

namespace Code {

/// For each config key, the JSON objects to write over that config, in order.
using PatchSet = Dictionary<std::string, List<std::string>>;

/// A record of any type, as a patch sees it.
using RecordFields = Engine::Detail::Fields;

}  // namespace Code
