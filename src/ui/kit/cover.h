#pragma once

#include "engine/scene/node.h"

namespace Code::Kit {

/// Whether `cover`, a thing that floats over a list, such as its button, is on show over any part of `node`: a badge
/// under it gives way whole, so that no number or word of it shows cut.
inline bool IsCoveredBy(const Node& node, const Handle<Node>& cover) {
    return cover && cover->ActiveInHierarchy() && node.ActiveInHierarchy() &&
           cover->WorldRect().Overlaps(node.WorldRect());
}

}  // namespace Code::Kit
