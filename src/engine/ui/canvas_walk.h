#pragma once

#include <type_traits>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

/// What drawing, hit testing and inspecting share as they walk down from a canvas.
namespace Engine::CanvasWalk {

/// A part of the interface as a `T`, or null: by its kind where `T` has one.
template <class T>
T* AsPart(Behaviour* part) {
    constexpr std::uint8_t kind = PartKindOf<std::remove_const_t<T>>;
    if constexpr (kind != 0) {
        return static_cast<const UiBehaviour*>(part)->Kinds() & kind ? static_cast<T*>(part) : nullptr;
    } else {
        return dynamic_cast<T*>(part);
    }
}

/// Calls `visit` with each enabled behaviour of a node that is a `T`. It must not change the node.
template <class T, class Visit>
void ForEach(const Node& node, Visit visit) {
    for (Behaviour* behaviour : node.Behaviours()) {
        if (!behaviour->Enabled()) continue;
        // Most of a view's behaviours are not parts of the interface, and a cast that fails is slow.
        if constexpr (std::is_base_of_v<UiBehaviour, T>) {
            if (!behaviour->IsUiPart()) continue;
        }
        if constexpr (std::is_same_v<std::remove_const_t<T>, UiBehaviour>) {
            visit(*static_cast<T*>(behaviour));
        } else if (T* match = AsPart<T>(behaviour)) {
            visit(*match);
        }
    }
}

/// The node's first part of the interface that is a `T`, enabled or not: `node.Get<T>()` without a cast for each of the
/// behaviours that are no parts.
template <class T>
T* FirstPart(const Node& node) {
    static_assert(std::is_base_of_v<UiBehaviour, T>);
    for (Behaviour* behaviour : node.Behaviours()) {
        if (!behaviour->IsUiPart()) continue;
        if (T* match = AsPart<T>(behaviour)) return match;
    }
    return nullptr;
}

template <class T>
T* FirstEnabled(const Node& node) {
    T* first = nullptr;
    ForEach<T>(node, [&](T& match) { first = first ? first : &match; });
    return first;
}

/// Whether a child is on show as part of its parent's canvas.
inline bool IsInline(const Node& child) {
    if (!child.ActiveSelf()) return false;
    const Handle<Canvas> canvas = child.Get<Canvas>();
    return !canvas || (canvas->Enabled() && !canvas->OverrideSorting);
}

inline float GroupAlpha(const Node& node) {
    const CanvasGroup* group = FirstEnabled<CanvasGroup>(node);
    return group ? group->Alpha : 1;
}

inline float AlphaAbove(const Node& node) {
    float alpha = 1;
    for (Handle<Node> above = node.Parent(); above; above = above->Parent()) alpha *= GroupAlpha(*above);
    return alpha;
}

/// Whether a node is drawn: it is active, its canvas is shown, and no canvas group above it has faded it away.
inline bool IsOnShow(const Node& node) {
    const Handle<Canvas> canvas = Canvas::Above(node);
    return node.ActiveInHierarchy() && canvas && canvas->IsShown() && GroupAlpha(node) * AlphaAbove(node) > 0;
}

/// Whether a switch of the canvas groups is on at a node and all the way above it.
inline bool GroupsAllow(const Node& node, bool CanvasGroup::* flag) {
    const CanvasGroup* group = FirstEnabled<CanvasGroup>(node);
    if (group && !(group->*flag)) return false;
    return !node.Parent() || GroupsAllow(*node.Parent(), flag);
}

}  // namespace Engine::CanvasWalk
