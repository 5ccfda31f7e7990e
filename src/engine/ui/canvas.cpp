#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_walk.h"

namespace Engine {
namespace {

// Canvases take themselves off as they are disabled or destroyed.
std::vector<Canvas*> enabledCanvases;

// The enabled parts of the nodes being drawn, each node's above those of its parent. They are found in one look at a
// node's behaviours, which serves its group's alpha and all three passes: a cast that fails costs as much as a part
// draws.
std::vector<UiBehaviour*> drawnParts;

// Gives back the parts of a node once it is drawn, or once a part of it has thrown.
struct TakenParts {
    std::size_t First = drawnParts.size();
    TakenParts() = default;
    TakenParts(const TakenParts&) = delete;
    TakenParts& operator=(const TakenParts&) = delete;
    ~TakenParts() { drawnParts.resize(First); }
};

// The nodes lie apart on the heap, and the walk would wait on the memory at each: the first children are asked for
// while the node's own parts draw, and each later one a few children before its turn.
constexpr int ChildLookAhead = 4;

void DrawTree(const Node& node, DrawList& list, float alpha) {
    const List<Node*>& children = node.Children();
    for (int index = 0; index < std::min(children.Count(), ChildLookAhead); ++index) children[index]->Prefetch();
    const TakenParts taken;
    const std::size_t first = taken.First;
    const CanvasGroup* group = nullptr;
    for (Behaviour* behaviour : node.Behaviours()) {
        if (!behaviour->Enabled() || !behaviour->IsUiPart()) continue;
        auto* part = static_cast<UiBehaviour*>(behaviour);
        if (!group) group = dynamic_cast<const CanvasGroup*>(part);
        drawnParts.push_back(part);
    }
    const std::size_t end = drawnParts.size();
    alpha *= group ? group->Alpha : 1;
    const Vector2 scale = node.LocalScale();
    if (alpha > 0 && scale.x != 0 && scale.y != 0) {
        for (std::size_t index = first; index < end; ++index) drawnParts[index]->Draw(list, alpha);
        if (!children.IsEmpty()) {
            for (std::size_t index = first; index < end; ++index) drawnParts[index]->BeforeChildren(list);
            for (int index = 0; index < children.Count(); ++index) {
                if (index + ChildLookAhead < children.Count()) children[index + ChildLookAhead]->Prefetch();
                Node* child = children[index];
                if (CanvasWalk::IsInline(*child)) DrawTree(*child, list, alpha);
            }
            for (std::size_t index = first; index < end; ++index) drawnParts[index]->AfterChildren(list);
        }
    }
}

Handle<Canvas> ParentCanvas(const Canvas& canvas) {
    const Handle<Node> parent = canvas.Self().Parent();
    return parent ? Canvas::Above(*parent) : nullptr;
}

}  // namespace

RenderMode Canvas::Mode() const {
    return RootCanvas()->_mode;
}

void Canvas::SetMode(RenderMode mode) {
    const Handle<Canvas> root = RootCanvas();
    root->_mode = mode;
    root->FitToScreen();
}

Handle<Canvas> Canvas::Above(const Node& node) {
    return node.GetInParents<Canvas>();
}

Handle<Canvas> Canvas::RootCanvas() const {
    const Handle<Canvas> parent = IsRoot() ? nullptr : ParentCanvas(*this);
    return parent ? parent->RootCanvas() : Self().Get<Canvas>();
}

DrawOrder Canvas::PlacedOrder() const {
    const Handle<Canvas> parent = OverrideSorting || IsRoot() ? nullptr : ParentCanvas(*this);
    return parent ? parent->PlacedOrder() : Order();
}

float Canvas::ScaleFactor() const {
    const Handle<CanvasScaler> scaler = RootCanvas()->Self().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

bool Canvas::IsShown() const {
    if (!Enabled() || !Self().ActiveInHierarchy()) return false;
    if (IsRoot()) return true;
    const Handle<Canvas> parent = ParentCanvas(*this);
    return parent && parent->IsShown();
}

bool Canvas::IsRoot() const {
    return static_cast<bool>(Self().Get<CanvasScaler>());
}

DrawLayer Canvas::Layer() const {
    return Mode() == RenderMode::Overlay ? DrawLayer::Overlay : DrawLayer::World;
}

void Canvas::Draw(DrawList& list) {
    if (HasOwnPlace()) DrawTree(Self(), list, CanvasWalk::AlphaAbove(Self()));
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
    if (!IsRoot()) return;
    Node& node = Self();
    const Handle<Camera> camera = _mode == RenderMode::Camera ? Camera::Main() : nullptr;
    const float pixelsPerUnit = ScaleFactor();
    const float worldPerPixel = camera ? 2 * camera->OrthographicSize / Screen::Size().y : 1;
    node.SetSizeDelta(Screen::Size() / pixelsPerUnit);
    node.SetLocalScale(Vector2(pixelsPerUnit * worldPerPixel));
    node.SetPosition(camera ? camera->Self().Position() : Screen::Size() / 2.f);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    enabledCanvases.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(enabledCanvases, this);
}

float CanvasScaler::ScaleFactor() const {
    const Vector2 scale = Screen::Size() / ReferenceResolution;
    return std::min(scale.x, scale.y);
}

}  // namespace Engine
