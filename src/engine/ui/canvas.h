#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/drawn_branch.h"
#include "engine/ui/layout.h"

namespace Engine {

class CanvasScaler;

enum class RenderMode {
    Overlay,  // above the world; a world unit is a screen pixel
    Camera,   // fills the main camera's view, among the world's sprites
};

/// Draws the interface below its node in tree order. A canvas inside another is a switch for its part of the tree:
/// disabled, that part is not drawn, laid out or touched. With `OverrideSorting` it takes its own place in the frame.
class Canvas final : public Drawable {
public:
    Canvas() { HideBranchWhileDisabled(); }

    bool OverrideSorting = false;

    /// Both speak for the root canvas.
    RenderMode Mode() const;
    void SetMode(RenderMode mode);

    /// The nearest canvas at or above a node.
    static Handle<Canvas> Above(const Node& node);
    Handle<Canvas> RootCanvas() const;
    /// The place in the frame of what this canvas draws: its own, or that of the canvas above it that draws it.
    DrawOrder PlacedOrder() const;
    /// Screen pixels to a unit of the root canvas.
    float ScaleFactor() const;

    /// Enabled, as is every canvas above it up to a root.
    bool IsShown() const;

    /// Gives a root canvas the size and the place of the screen.
    void FitToScreen();

    void Draw(DrawList& list) override;

    /// The shown canvases that have a place of their own in the frame, the hindmost first.
    static const std::vector<Canvas*>& BackToFront();
    /// Fits the root canvases to the screen and settles every layout on show. The frame loop calls it.
    static void UpdateAll();

protected:
    DrawLayer OwnLayer() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    /// Where the canvas stands in the tree, looked up again only once the tree has changed.
    struct Standing {
        unsigned TreeVersion = 0;
        bool IsRoot = false;
        /// The nearest canvas above it, for one that is not a root.
        Handle<Canvas> Parent;
        Handle<Canvas> Root;
        /// A root's own.
        Handle<CanvasScaler> Scaler;
    };

    const Standing& Stand() const;
    bool IsRoot() const { return Stand().IsRoot; }
    bool HasOwnPlace() const { return (OverrideSorting || IsRoot()) && IsShown(); }

    /// What a root's last fit was worked out from. While all of it stands, and nothing has moved its node or a node
    /// above it since (`_moved`), the fit stands too: the screen's positions are asked for many times a frame.
    struct Fitted {
        Vector2 Screen{-1};
        Vector2 Reference;
        RenderMode Mode = RenderMode::Overlay;
        bool ThroughCamera = false;
        float CameraSize = 0;
        Vector2 CameraAt;

        bool operator==(const Fitted&) const = default;
    };

    mutable Standing _standing;
    Fitted _fitted;
    /// Whether its node has moved since the last fit, as its node reports: whatever has read the node's place since
    /// then does not hide the move.
    bool _moved = true;
    RenderMode _mode = RenderMode::Overlay;
    ShownLayouts _layouts;
    DrawnBranch _drawn;
};

/// The nearest canvas at or above a node, looked up again only once the tree has changed: for what asks for it in
/// every frame.
class CanvasAbove {
public:
    Handle<Canvas> Of(const Node& node) {
        if (_treeVersion != Node::TreeVersion()) {
            _canvas = Canvas::Above(node);
            _treeVersion = Node::TreeVersion();
        }
        return _canvas;
    }

private:
    unsigned _treeVersion = 0;
    Handle<Canvas> _canvas;
};

/// Makes the canvas beside it a root, scaled so that an area of the reference size always fits on the screen.
class CanvasScaler final : public Behaviour {
public:
    Vector2 ReferenceResolution{1125, 2436};

    float ScaleFactor() const;
};

/// Beside a canvas, the switch for touches on it. A canvas without one follows the canvas above; a root needs one.
class GraphicRaycaster final : public Behaviour {};

}  // namespace Engine
