#include "engine/ui/canvas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/static.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_walk.h"

namespace Engine {
namespace {

// Canvases take themselves off as they are disabled or destroyed.
std::vector<Canvas*> enabledCanvases;

struct KnownAbove {
    const Node* Asked = nullptr;
    unsigned TreeVersion = 0;
    Handle<Canvas> Found;
};
constexpr int KnownAboveBits = 8;
constexpr int Bits = std::numeric_limits<std::uintptr_t>::digits;
/// Scatters nodes, which lie some hundreds of bytes apart, over the slots.
constexpr std::uintptr_t Spread = static_cast<std::uintptr_t>(0x9E3779B97F4A7C15);
Static<std::array<KnownAbove, std::size_t{1} << KnownAboveBits>> knownAbove;

}  // namespace

// A frame asks each canvas several times whether it is a root and what lies above it: each answer would search the
// parts of every node up the tree.
const Canvas::Standing& Canvas::Stand() const {
    if (_standing.TreeVersion == Node::TreeVersion()) return _standing;
    _standing.TreeVersion = Node::TreeVersion();
    _standing.Scaler = Self().Get<CanvasScaler>();
    _standing.IsRoot = static_cast<bool>(_standing.Scaler);
    const Handle<Node> parent = Self().Parent();
    _standing.Parent = parent ? Canvas::Above(*parent) : nullptr;
    const Handle<Canvas> above = _standing.IsRoot ? nullptr : _standing.Parent;
    _standing.Root = above ? above->RootCanvas() : Self().Get<Canvas>();
    return _standing;
}

RenderMode Canvas::Mode() const {
    return RootCanvas()->_mode;
}

void Canvas::SetMode(RenderMode mode) {
    const Handle<Canvas> root = RootCanvas();
    root->_mode = mode;
    root->FitToScreen();
}

// Screens ask in every frame where many of their nodes show, and each answer would search the parts of every node up
// the tree, which changes far less often: an answer is kept in a slot that the node's address picks until the tree
// changes or another node takes the slot.
Handle<Canvas> Canvas::Above(const Node& node) {
    const auto place = reinterpret_cast<std::uintptr_t>(&node);  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    KnownAbove& known = (*knownAbove)[(place * Spread) >> (Bits - KnownAboveBits)];
    if (known.Asked != &node || known.TreeVersion != Node::TreeVersion())
        known = {.Asked = &node, .TreeVersion = Node::TreeVersion(), .Found = node.GetInParents<Canvas>()};
    return known.Found;
}

Handle<Canvas> Canvas::RootCanvas() const {
    return Stand().Root;
}

DrawOrder Canvas::PlacedOrder() const {
    const Handle<Canvas> parent = OverrideSorting || IsRoot() ? nullptr : Stand().Parent;
    return parent ? parent->PlacedOrder() : Order();
}

float Canvas::ScaleFactor() const {
    const Handle<CanvasScaler> scaler = RootCanvas()->Stand().Scaler;
    return scaler ? scaler->ScaleFactor() : 1;
}

bool Canvas::IsShown() const {
    if (!Enabled() || !Self().ActiveInHierarchy()) return false;
    if (IsRoot()) return true;
    const Handle<Canvas> parent = Stand().Parent;
    return parent && parent->IsShown();
}

DrawLayer Canvas::OwnLayer() const {
    return Mode() == RenderMode::Overlay ? DrawLayer::Overlay : DrawLayer::World;
}

void Canvas::Draw(DrawList& list) {
    if (!_drawn.IsKnownEmpty(Self()) && HasOwnPlace()) _drawn.Draw(Self(), list, CanvasWalk::AlphaAbove(Self()));
}

// A canvas's order is looked up through its parents, so it is taken once for each and not at every comparison.
const std::vector<Canvas*>& Canvas::BackToFront() {
    static std::vector<std::pair<DrawOrder, Canvas*>> ordered;
    static std::vector<Canvas*> placed;
    ordered.clear();
    for (Canvas* canvas : enabledCanvases) {
        if (canvas->HasOwnPlace()) ordered.emplace_back(canvas->Order(), canvas);
    }
    std::ranges::sort(ordered, {}, &std::pair<DrawOrder, Canvas*>::first);
    placed.clear();
    for (const auto& entry : ordered) placed.push_back(entry.second);
    return placed;
}

void Canvas::UpdateAll() {
    for (Canvas* canvas : enabledCanvases) {
        if (!canvas->IsRoot()) continue;
        canvas->FitToScreen();
        canvas->_layouts.Settle(canvas->Self());
    }
}

void Canvas::FitToScreen() {
    const Standing& standing = Stand();
    if (!standing.IsRoot) return;
    // A root may stand inside another's tree, to follow its fades and its coming and going: it is scaled to the
    // screen in spite of the scale of what holds it. That root is fitted first, so that a zoom or a new window size
    // reaches both in the same frame, whichever of them was enabled first.
    if (const Handle<Canvas> holder = standing.Parent) holder->RootCanvas()->FitToScreen();
    Node& node = Self();
    const Handle<Camera> camera = _mode == RenderMode::Camera ? Camera::Main() : nullptr;
    const Fitted fitted{.Screen = Screen::Size(),
                        .Reference = standing.Scaler->ReferenceResolution,
                        .Mode = _mode,
                        .ThroughCamera = static_cast<bool>(camera),
                        .CameraSize = camera ? camera->OrthographicSize : 0,
                        .CameraAt = camera ? camera->Self().Position() : Vector2()};
    if (fitted == _fitted && !_moved) return;
    _fitted = fitted;
    const float pixelsPerUnit = ScaleFactor();
    const float worldPerPixel = camera ? 2 * fitted.CameraSize / fitted.Screen.y : 1;
    node.SetSizeDelta(fitted.Screen / pixelsPerUnit);
    const Handle<Node> parent = node.Parent();
    const Vector2 held = parent ? parent->WorldScale() : Vector2(1);
    if (held.x != 0 && held.y != 0) node.SetLocalScale(Vector2(pixelsPerUnit * worldPerPixel) / held);
    node.SetPosition(camera ? fitted.CameraAt : fitted.Screen / 2.f);
    // Placed now, and told of its next move, so that the next fit can tell whether anything has moved it since: a node
    // reports only the first change after it was placed.
    _moved = false;
    node.ReportMoves();
    node.LocalToWorld();
}

void Canvas::OnMoved() {
    Drawable::OnMoved();
    _moved = true;
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    enabledCanvases.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(enabledCanvases, this);
    _drawn.Forget();
}

float CanvasScaler::ScaleFactor() const {
    const Vector2 scale = Screen::Size() / ReferenceResolution;
    return std::min(scale.x, scale.y);
}

}  // namespace Engine
