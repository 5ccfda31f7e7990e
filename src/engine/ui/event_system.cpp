/*
 * Finds the node under a screen point and carries one finger from press to release, sending each
 * step to handlers on the nodes concerned. Update passes touches to Follow, which keeps a single
 * Gesture in Current; the gesture raycasts, then climbs to the nearest node with a fitting
 * handler. PressTargets answers the same question from a flattened copy of the trees, so its
 * Collect and Hit must keep to the same rules as the free Hit. Raycast fits the canvases to the
 * screen itself, while functions that take a span of them leave that to the caller.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/core/static.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_rect.h"

namespace Engine::EventSystem {
namespace {

// How far a finger travels before it drags, as a share of the screen's height.
constexpr float DragThreshold = 0.01f;

// The nearest raycaster decides, even when disabled: a disabled one shuts off its branch until an
// enabled one further down opens it again.
bool IsRaycasterOn(const Node& node, bool above) {
    const Handle<GraphicRaycaster> raycaster = node.Get<GraphicRaycaster>();
    return raycaster ? raycaster->Enabled() : above;
}

// Starts at the parent, since Hit and Collect apply the node's own raycaster themselves. With none
// anywhere above, the answer is false.
bool IsRaycasterOnAbove(const Node& node) {
    return node.Parent() && IsRaycasterOn(*node.Parent(), IsRaycasterOnAbove(*node.Parent()));
}

// `beneath` and all below it are looked through, as if they were not there.
Node* Hit(Node& node, Vector2 worldPoint, bool raycasterOn, const Node* beneath) {
    if (&node == beneath) return nullptr;
    const CanvasGroup* group = CanvasWalk::FirstEnabled<CanvasGroup>(node);
    const Vector2 scale = node.LocalScale();
    // A group that lets touches through gives up its whole branch, and no group inside can win it
    // back. A zero scale has no inverse, so it must be ruled out before the point is made local.
    if ((group && !group->BlocksRaycasts) || scale.x == 0 || scale.y == 0) return nullptr;
    raycasterOn = IsRaycasterOn(node, raycasterOn);

    const Vector2 point = node.InverseTransformPoint(worldPoint);
    bool catches = false, childrenCatch = true;
    CanvasWalk::ForEach<UiBehaviour>(node, [&](const UiBehaviour& part) {
        catches |= part.Catches(point);
        childrenCatch &= part.LetsChildrenCatch(point);
    });
    // Later children are drawn over earlier ones, so going backwards meets the frontmost first.
    for (Node* child : node.Children() | std::views::reverse) {
        if (!childrenCatch || !CanvasWalk::IsInline(*child)) continue;
        if (Node* hit = Hit(*child, worldPoint, raycasterOn, beneath)) return hit;
    }
    // The raycaster is asked only here and does not stop the descent, because a child may have an
    // enabled one of its own.
    return catches && raycasterOn ? &node : nullptr;
}

// The climb begins with the node itself and passes nodes whose handlers are all disabled. Null
// gives null.
template <class Handler>
Handle<Node> NearestWith(Handle<Node> node) {
    while (node && !CanvasWalk::FirstEnabled<Handler>(*node)) node = node->Parent();
    return node;
}

// Handlers may change or destroy anything, so they are gathered before the first one runs.
template <class Handler>
void Send(Handle<Node> node, void (Handler::*message)(const PointerEvent&), const PointerEvent& pointer) {
    if (!node) return;
    std::vector<Handle<Behaviour>> receivers;
    CanvasWalk::ForEach<Behaviour>(*node, [&](Behaviour& behaviour) {
        if (dynamic_cast<Handler*>(&behaviour)) receivers.emplace_back(&behaviour);
    });
    for (const Handle<Behaviour>& receiver : receivers) {
        // A receiver destroyed by an earlier one now tests false and is skipped.
        if (receiver) (dynamic_cast<Handler&>(*receiver).*message)(pointer);
    }
}

Handle<Node> RaycastAmong(Vector2 screenPoint, std::span<Canvas* const> canvases, const Node* beneath = nullptr);

bool PassesDragsUnder(Handle<Node> node) {
    const Handle<Button> button = node ? node->Get<Button>() : nullptr;
    return button && button->PassesDragsUnder;
}

bool IsShown(Handle<Node> node) {
    if (!node || !node->ActiveInHierarchy()) return false;
    const Handle<Canvas> canvas = Canvas::Above(*node);
    return canvas && canvas->IsShown();
}

// One finger from its press to its release.
class Gesture {
public:
    explicit Gesture(const Touch& touch) : _pointer{touch.FingerId, touch.Position, touch.Position, {0, 0}} {}

    int FingerId() const { return _pointer.FingerId; }

    void Press() {
        _touched = Raycast(_pointer.Position);
        _pressed = NearestWith<PointerHandler>(_touched);
        Hold(_touched);
        Hover(_pressed);
        Send(_pressed, &PointerHandler::OnPointerDown, _pointer);
    }

    void Move(Vector2 position) {
        if (position == _pointer.Position) return;
        _pointer.Delta = position - _pointer.Position;
        _pointer.Position = position;
        Hover(PressTargetAt(position));
        // The distance is taken straight from the press, not along the path: on a screen 1000
        // high, 10 away is still a tap and 11 begins a drag.
        if (!_dragged && Distance(position, _pointer.PressPosition) > DragThreshold * Screen::Size().y) BeginDrag();
        // While the dragged node is hidden it hears no moves, but it stays in _dragged, so Release
        // still ends its drag.
        if (IsShown(_dragged)) Send(_dragged, &DragHandler::OnDrag, _pointer);
    }

    void Release(bool cancelled) {
        // Decided before any handler runs, because OnPointerUp may move or destroy what lies under
        // the finger.
        const bool clicks = !cancelled && _pressed && PressTargetAt(_pointer.Position) == _pressed;
        Send(_pressed, &PointerHandler::OnPointerUp, _pointer);
        if (clicks) Send(_pressed, &PointerHandler::OnPointerClick, _pointer);
        Send(_dragged, &DragHandler::OnEndDrag, _pointer);
        for (const Handle<Node>& node : _held) Send(node, &DragHandler::OnPressEnded, _pointer);
        Hover(nullptr);
    }

private:
    void Hover(Handle<Node> node) {
        if (node == _hovered) return;
        // The new node is stored before the exit handlers run; should they destroy it, the handle
        // turns null and no enter is sent.
        Send(std::exchange(_hovered, node), &PointerHandler::OnPointerExit, _pointer);
        Send(_hovered, &PointerHandler::OnPointerEnter, _pointer);
    }

    void Hold(Handle<Node> touched) {
        // A handler may destroy the node it was called on, so the handle is tested again before
        // climbing. Each node is noted before its handlers run, for Release to tell it of the end.
        for (Handle<Node> node = touched; node; node = node ? node->Parent() : nullptr) {
            _held.push_back(node);
            Send(node, &DragHandler::OnPotentialDrag, _pointer);
        }
    }

    void BeginDrag() {
        // Emptying _touched means the drag is offered once: Move calls again while nothing is
        // dragged, but there is then nothing left to climb from.
        Handle<Node> touched = std::exchange(_touched, nullptr);
        if (PassesDragsUnder(_pressed)) {
            // A drag across such a button is no tap on it: it ends the press there, and goes to what lies under it,
            // which hears of the press only now.
            const Handle<Node> button = std::exchange(_pressed, nullptr);
            Send(button, &PointerHandler::OnPointerUp, _pointer);
            // Looks under the point first pressed, not where the finger is now. Move has just
            // fitted the canvases through PressTargetAt.
            touched = RaycastAmong(_pointer.PressPosition, Canvas::BackToFront(), button.Get());
            Hold(touched);
        }
        Handle<Node> node = NearestWith<DragHandler>(touched);
        // Only the first enabled handler of a node is asked; if it declines, the next node above
        // with one gets its turn.
        while (node && !CanvasWalk::FirstEnabled<DragHandler>(*node)->WantsDrag(_pointer)) {
            node = NearestWith<DragHandler>(node->Parent());
        }
        if (!node) return;
        _dragged = node;
        // A drag taken by another node ends the press, so Release sends no click. Where both are
        // the same node the press lives on, and may still click.
        if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp, _pointer);
        Send(_dragged, &DragHandler::OnBeginDrag, _pointer);
    }

    PointerEvent _pointer;
    Handle<Node> _touched;
    Handle<Node> _pressed;
    Handle<Node> _hovered;
    Handle<Node> _dragged;
    /// What heard of the press, to hear of its end.
    std::vector<Handle<Node>> _held;
};

// The interface follows one finger at a time, so that two buttons are never pressed together.
Static<std::optional<Gesture>> Current;

// A second finger that comes down during a gesture matches neither branch, and stays ignored until
// it begins anew.
void Follow(const Touch& touch) {
    std::optional<Gesture>& gesture = *Current;
    if (touch.Phase == TouchPhase::Began && (!gesture || gesture->FingerId() == touch.FingerId)) {
        // A finger that comes down again without having been seen to lift ends its last gesture first.
        if (gesture) std::exchange(gesture, std::nullopt)->Release(true);
        gesture.emplace(touch).Press();
    } else if (gesture && gesture->FingerId() == touch.FingerId) {
        gesture->Move(touch.Position);
        // The move above comes first, so that the click is judged where the finger lifted. Current
        // is emptied before the release handlers run.
        if (touch.IsLifted()) std::exchange(gesture, std::nullopt)->Release(touch.Phase == TouchPhase::Canceled);
    }
}

void TurnWheel(float steps) {
    Handle<Node> node = NearestWith<ScrollRect>(Raycast(Input::PointerPosition()));
    while (node && !node->Get<ScrollRect>()->Vertical) node = NearestWith<ScrollRect>(node->Parent());
    if (node) node->Get<ScrollRect>()->ScrollByWheel(steps);
}

Handle<Node> RaycastAmong(Vector2 screenPoint, std::span<Canvas* const> canvases, const Node* beneath) {
    for (Canvas* canvas : canvases | std::views::reverse) {
        Node& node = canvas->Self();
        // Hit sees groups only from this node down, so those above it are checked here.
        if (!CanvasWalk::GroupsAllow(node, &CanvasGroup::BlocksRaycasts)) continue;
        if (Node* hit = Hit(node, ScreenSpace::ToWorld(node, screenPoint), IsRaycasterOnAbove(node), beneath)) {
            return hit;
        }
    }
    return nullptr;
}

}  // namespace

void FitToScreen(std::span<Canvas* const> canvases) {
    for (Canvas* canvas : canvases) canvas->RootCanvas()->FitToScreen();
}

Handle<Node> Raycast(Vector2 screenPoint) {
    const std::vector<Canvas*>& canvases = Canvas::BackToFront();
    // The camera may have moved since the canvases were last fitted.
    FitToScreen(canvases);
    return RaycastAmong(screenPoint, canvases);
}

// True for a node that catches touches even if nothing at or above it handles a press.
bool IsOverInterface(Vector2 screenPoint) {
    return static_cast<bool>(Raycast(screenPoint));
}

Handle<Node> PressTargetAt(Vector2 screenPoint) {
    return NearestWith<PointerHandler>(Raycast(screenPoint));
}

Handle<Node> PressTargetAt(Vector2 screenPoint, std::span<Canvas* const> canvases) {
    return NearestWith<PointerHandler>(RaycastAmong(screenPoint, canvases));
}

// What `Hit` asks of each node that does not depend on the point is asked here once.
PressTargets::PressTargets(std::span<Canvas* const> canvases) {
    for (Canvas* canvas : canvases | std::views::reverse) {
        Node& node = canvas->Self();
        Root& root = _roots.emplace_back(Root{.Canvas = node, .Entry = std::nullopt});
        if (!CanvasWalk::GroupsAllow(node, &CanvasGroup::BlocksRaycasts)) continue;
        // Collect puts the node's entry at the end of the list, so its index is read beforehand.
        // When it returns false it has added nothing.
        const auto first = static_cast<std::uint32_t>(_entries.size());
        if (Collect(node, IsRaycasterOnAbove(node))) root.Entry = first;
    }
}

// Writes the branch depth first, front children first. A node with children A, which has one
// child, and B in front of A gives node 0, B 1, A 2, A's child 3, with ends 4, 2, 4, 4.
bool PressTargets::Collect(Node& node, bool raycasterOn) {
    const CanvasGroup* group = CanvasWalk::FirstEnabled<CanvasGroup>(node);
    const Vector2 scale = node.LocalScale();
    if ((group && !group->BlocksRaycasts) || scale.x == 0 || scale.y == 0) return false;
    raycasterOn = IsRaycasterOn(node, raycasterOn);

    const auto index = static_cast<std::uint32_t>(_entries.size());
    const auto firstPart = static_cast<std::uint32_t>(_parts.size());
    const Affine& toWorld = node.LocalToWorld();
    // The empty box is inside out, so the first area replaces it. A branch with no area keeps it
    // even after the margin, and every point misses.
    Vector2 low{std::numeric_limits<float>::infinity()}, high{-std::numeric_limits<float>::infinity()};
    CanvasWalk::ForEach<UiBehaviour>(node, [&](const UiBehaviour& part) {
        // Parts without an area are kept too, since they can still stop the children from
        // catching.
        _parts.push_back({.Shown = &part, .Life = part.Life()});
        const std::optional<Rect> area = part.CatchArea();
        // The box relies on CatchArea covering wherever Catches may be true: outside the box Hit
        // never asks the part.
        if (!area) return;
        const Vector2 center = toWorld.Point(area->Center());
        // The upright box around a turned rectangle: 100 by 20 turned a quarter at scale 1 becomes
        // 20 by 100.
        const Vector2 extent = glm::abs(toWorld.X * area->Size.x) + glm::abs(toWorld.Y * area->Size.y);
        low = glm::min(low, center - extent * 0.5f);
        high = glm::max(high, center + extent * 0.5f);
    });
    _entries.push_back({.Shown = &node,
                        .Life = node.Life(),
                        .ToLocal = toWorld.Inverse(),
                        .Low = low,
                        .High = high,
                        .FirstPart = firstPart,
                        .PartCount = static_cast<std::uint16_t>(_parts.size() - firstPart),
                        .RaycasterOn = raycasterOn,
                        .End = 0});
    for (Node* child : node.Children() | std::views::reverse) {
        const auto first = static_cast<std::uint32_t>(_entries.size());
        if (!CanvasWalk::IsInline(*child) || !Collect(*child, raycasterOn)) continue;
        low = glm::min(low, _entries[first].Low);
        high = glm::max(high, _entries[first].High);
    }
    // Taken only now, because collecting the children may have moved the entries in memory.
    Entry& entry = _entries[index];
    // A point a little outside still goes the whole way, so that rounding never passes by what catches it.
    const Vector2 margin = Vector2(1) + (high - low) * 1e-3f;
    // A box 100 wide grows by 1.1 on each side.
    entry.Low = low - margin;
    entry.High = high + margin;
    entry.End = static_cast<std::uint32_t>(_entries.size());
    return true;
}

Node* PressTargets::Hit(std::uint32_t index, Vector2 worldPoint) const {
    const Entry& entry = _entries[index];
    if (worldPoint.x < entry.Low.x || worldPoint.y < entry.Low.y || worldPoint.x > entry.High.x ||
        worldPoint.y > entry.High.y || !entry.Life.IsAlive())
        return nullptr;
    const Vector2 point = entry.ToLocal.Point(worldPoint);
    bool catches = false, childrenCatch = true;
    for (std::uint32_t at = entry.FirstPart; at < entry.FirstPart + entry.PartCount; ++at) {
        const Part& part = _parts[at];
        if (!part.Life.IsAlive()) continue;
        catches |= part.Shown->Catches(point);
        childrenCatch &= part.Shown->LetsChildrenCatch(point);
    }
    // The first child follows its parent directly, and each child's End is its next sibling or the
    // parent's own End. A leaf's End is index + 1, so the loop does not run.
    for (std::uint32_t child = index + 1; childrenCatch && child < entry.End; child = _entries[child].End) {
        if (Node* hit = Hit(child, worldPoint)) return hit;
    }
    return catches && entry.RaycasterOn ? entry.Shown : nullptr;
}

Handle<Node> PressTargets::At(Vector2 screenPoint) const {
    for (const Root& root : _roots) {
        if (!root.Entry || !root.Canvas) continue;
        // The first hit settles the answer even when no pointer handler is found above it: a front
        // canvas hides those behind.
        if (Node* hit = Hit(*root.Entry, ScreenSpace::ToWorld(*root.Canvas, screenPoint)))
            return NearestWith<PointerHandler>(hit);
    }
    return nullptr;
}

void Update() {
    // With no touches left, a gesture whose lift was never seen ends as cancelled, without a
    // click.
    if (*Current && Input::TouchCount() == 0) std::exchange(*Current, std::nullopt)->Release(true);
    for (const Touch& touch : Input::Touches()) Follow(touch);
    if (Input::WheelDelta() != 0) TurnWheel(Input::WheelDelta());
}

}  // namespace Engine::EventSystem
