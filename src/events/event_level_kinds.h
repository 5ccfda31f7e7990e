#pragma once

#include "foundation/prelude.h"

namespace Code {

class LevelKinds;

/// Files the kinds of level that events own (common, book, travel and keys) with the catalogue, and the running
/// events as a source of levels to play.
void AddEventLevelKinds(LevelKinds& kinds);

}  // namespace Code
