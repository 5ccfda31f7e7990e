#pragma once

#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Code {

/// Shows refilled hearts on their way into a pill of the hearts; the screens' flights implement it.
class IHeartsFlight {
public:
    virtual ~IHeartsFlight() = default;

    /// `reserve` holds back that many hearts from what the pill shows, and gives them back as they land. Resolves once
    /// the pill has stood at its new count a moment after the last has landed.
    virtual Promise<> AnimateHearts(int amount, Vector2 position, Handle<Node> target, Function<void(int)> reserve) = 0;
};

}  // namespace Code
