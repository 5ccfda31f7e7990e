#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Canvas;
class UiBehaviour;
}  // namespace Engine

/// Turns the frame's touches into pointer and drag events on the interface.
namespace Engine::EventSystem {

/// The frontmost node that catches a touch at a screen point, if any.
Handle<Node> Raycast(Vector2 screenPoint);
bool IsOverInterface(Vector2 screenPoint);
/// The node whose pointer handlers a press at a screen point would reach, if any.
Handle<Node> PressTargetAt(Vector2 screenPoint);
/// The same, for many points in a row while nothing changes: `canvases` is `Canvas::BackToFront()`, fitted to the
/// screen, as it was before the first of them.
Handle<Node> PressTargetAt(Vector2 screenPoint, std::span<Canvas* const> canvases);
/// Fits each canvas's root to the screen, which the camera may have moved.
void FitToScreen(std::span<Canvas* const> canvases);

/// What a press would reach at any of many points while nothing changes, each answered as `PressTargetAt` answers it
/// with the same canvases: the trees are read once, and a point passes by every branch that catches nowhere near it.
/// A node or part destroyed since is passed by, as the walk would no longer find it.
class PressTargets {
public:
    /// `canvases` as for `PressTargetAt`, fitted to the screen.
    explicit PressTargets(std::span<Canvas* const> canvases);

    Handle<Node> At(Vector2 screenPoint) const;

private:
    /// A node that may take a touch, or holds one that may. Each comes before its branch, its children from the
    /// frontmost, and is the target only where nothing in its branch is, as a touch looks for its target.
    struct Entry {
        Node* Shown;
        /// The node's, so that one destroyed since is never read: its memory lasts only to the end of the frame.
        LifeId Life;
        Affine ToLocal;
        /// Around where it and its branch catch, in the world; a point outside passes the whole branch by.
        Vector2 Low, High;
        std::uint32_t FirstPart;
        std::uint16_t PartCount;
        bool RaycasterOn;
        /// The entry after the node's branch.
        std::uint32_t End;
    };
    struct Part {
        const UiBehaviour* Shown;
        LifeId Life;
    };
    struct Root {
        Handle<Node> Canvas;
        /// None for a canvas whose groups let touches through.
        std::optional<std::uint32_t> Entry;
    };

    /// False for a branch that takes no touch, as one under a group that lets them through.
    bool Collect(Node& node, bool raycasterOn);
    Node* Hit(std::uint32_t index, Vector2 worldPoint) const;

    std::vector<Entry> _entries;
    std::vector<Part> _parts;
    std::vector<Root> _roots;
};

/// The frame loop calls it before any behaviour updates.
void Update();

}  // namespace Engine::EventSystem
