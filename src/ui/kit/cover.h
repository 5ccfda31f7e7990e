#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

namespace Code::Kit {

/// Whether `cover`, a thing that floats over a list, such as its button, is on show over any part of `node`: a badge
/// under it gives way whole, so that no number or word of it shows cut.
inline bool IsCoveredBy(const Node& node, const Handle<Node>& cover) {
    return cover && cover->ActiveInHierarchy() && node.ActiveInHierarchy() &&
           cover->WorldRect().Overlaps(node.WorldRect());
}

/// How long a mark takes to give way under a cover, or to come back: quick enough to follow a scroll, and no blink.
inline constexpr float CoverFadeDuration = 0.15f;

/// Fades `group` out while any of `covers` covers `node`, and in again once it is clear. Call it once a frame.
inline void FadeWhileCovered(Engine::CanvasGroup& group, const Node& node, std::initializer_list<Handle<Node>> covers) {
    const bool isCovered =
        std::ranges::any_of(covers, [&](const Handle<Node>& cover) { return IsCoveredBy(node, cover); });
    const float target = isCovered ? 0.f : 1.f;
    const float step = Engine::Time::UnscaledDeltaTime() / CoverFadeDuration;
    group.Alpha = target > group.Alpha ? std::min(target, group.Alpha + step) : std::max(target, group.Alpha - step);
}

}  // namespace Code::Kit
