#pragma once

#include <optional>
#include <string>

#include "engine/core/dictionary.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/promise.h"
#include "engine/core/record.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"

/// Every game header starts from this one: the game speaks the engine's vocabulary without qualifying it.
namespace Code {
using namespace Engine;
}
