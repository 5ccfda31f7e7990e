/*
 * Keeps the scene tree: its links, which nodes are active or hidden, where they lie, and how
 * branches are destroyed. Each change of parent goes through Link(), which renews the version
 * numbers and makes the branch stale, and Place() works positions out again once they are asked
 * for. Activity and hiding are kept in each node as derived from its parent, so they must be
 * refreshed after a change of link.
 */
#include "engine/scene/node.h"

#include "engine/core/static.h"
#include "engine/scene/behaviour.h"

namespace Engine {
namespace {

Static<Handle<Node>> WorldNode;
// One counter serves all nodes, so separate changes give separate numbers until it wraps.
unsigned LatestBranchVersion = 0;
unsigned LatestTreeVersion = 1;

// Under a parent scaled to zero no local scale can restore the old one, so the value is kept
// rather than divided into infinity.
float DivideOrKeep(float value, float divisor) {
    return divisor == 0 ? value : value / divisor;
}

}  // namespace

Node& Node::World() {
    // The world is made on first use. It is set active by hand, since SpreadActivity() takes a
    // node without a parent for inactive.
    if (!*WorldNode) {
        *WorldNode = new Node("World");
        (*WorldNode)->_activeInHierarchy = true;
    }
    return **WorldNode;
}

unsigned Node::TreeVersion() {
    return LatestTreeVersion;
}

void Node::TreeChanged() {
    ++LatestTreeVersion;
}

void Node::BranchChanged() {
    const unsigned version = ++LatestBranchVersion;
    for (Node* node = this; node; node = node->_parent) node->_branchVersion = version;
}

Node& Node::Create(std::string name, Handle<Node> parent, bool active) {
    Node* node = new Node(std::move(name));
    node->_activeSelf = active;
    // A parent that is being destroyed is passed over, and the node goes to the top level instead.
    node->Link(parent && !parent->_dying ? parent.Get() : &World());
    node->_activeInHierarchy = active && node->_parent->_activeInHierarchy;
    node->_hidden = node->_parent->_hidden;
    return *node;
}

// The node counts as inactive while `build` runs, so whatever is added beneath it starts inactive
// too. The refresh at the end then wakes the whole branch, children first.
Node& Node::Build(std::string name, Handle<Node> parent, const Action<Node&>& build) {
    Node& node = Create(std::move(name), parent);
    node._underConstruction = true;
    node._activeInHierarchy = false;
    try {
        build(node);
    } catch (...) {
        node.Destroy();
        throw;
    }
    node._underConstruction = false;
    node.RefreshActivity();
    return node;
}

void Node::Destroy() {
    if (_dying) return;
    List<Node*> branch;
    // Marks the whole branch as dying before any callback runs, so a callback that destroys one of
    // these nodes again does nothing.
    CollectForDestruction(branch);
    // All of the branch is still there while its behaviours take their leave.
    SetActive(false);
    for (const Node* node : branch) {
        for (Behaviour* behaviour : List(node->_behaviours)) behaviour->NotifyDestroy();
    }
    for (Node* node : branch) {
        for (Behaviour* behaviour : std::exchange(node->_behaviours, {})) Retire(behaviour);
        // Only the child's link is cut here. Its own lists are emptied in its turn, as parents
        // come before children in the branch.
        for (Node* child : std::exchange(node->_children, {})) child->_parent = nullptr;
        node->_use.End();
        Retire(node);
    }
    Link(nullptr);
}

void Node::CollectForDestruction(List<Node*>& branch) {
    // A node already dying is left, with its branch, to the destruction that marked it.
    if (std::exchange(_dying, true)) return;
    branch.Add(this);
    for (Node* child : _children) child->CollectForDestruction(branch);
}

Handle<Node> Node::Parent() const {
    return _parent == WorldNode->Get() ? nullptr : _parent;
}

void Node::SetParent(Handle<Node> parent, Keep keep) {
    if (!IsAlive()) return;
    Node& target = parent ? *parent : World();
    if (&target == _parent) return;
    if (target.IsInside(*this)) throw std::logic_error("\"" + Name + "\" cannot be put inside itself");
    // A doomed node stays with its branch, and nothing joins a branch that is being destroyed.
    if (_dying || target._dying) return;

    if (keep == Keep::Local) {
        Link(&target);
    } else {
        // All of this must be read before Link(), after which it would be worked out from the new
        // parent.
        const Vector2 position = Position(), scale = WorldScale(), size = Size(), outer = target.WorldScale();
        const float rotation = Rotation();
        Link(&target);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5, and a rotation of 90
        // under one of 30 becomes 60.
        SetLocalScale({DivideOrKeep(scale.x, outer.x), DivideOrKeep(scale.y, outer.y)});
        SetSize(size).SetRotation(rotation).SetPosition(position);
    }
    // Hiding is settled before activity, so that behaviours woken by the move already follow their
    // new branch.
    RefreshHidden();
    RefreshActivity();
}

void Node::Link(Node* parent) {
    if (_parent) {
        _parent->_children.Remove(this);
        // The old ancestors must hear of the change here, while they are still known; the call at
        // the end reaches only the new ones.
        _parent->BranchChanged();
    }
    _parent = parent;
    if (_parent) _parent->_children.Add(this);
    TreeChanged();
    Invalidate();
    BranchChanged();
}

Handle<Node> Node::Find(std::string_view name) const {
    for (Node* child : _children) {
        if (child->Name == name) return child;
        if (const Handle<Node> found = child->Find(name)) return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    return _parent ? _parent->_children.IndexOf(const_cast<Node*>(this)) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    List<Node*>& siblings = _parent->_children;
    siblings.Remove(this);
    // The index counts among the other siblings, as this node is already out of the list: of four,
    // INT32_MAX is clamped to 3, the last place.
    siblings.Insert(Clamp(index, 0, siblings.Count()), this);
    BranchChanged();
}

Node& Node::SetActive(bool active) {
    active = active && !_dying;
    if (std::exchange(_activeSelf, active) != active) {
        BranchChanged();
        RefreshActivity();
    }
    return *this;
}

// The flags of the whole branch are settled before any behaviour is told, since its callbacks may
// change the tree. Handles let those destroyed meanwhile be skipped.
void Node::RefreshActivity() {
    List<Handle<Behaviour>> affected;
    SpreadActivity(affected);
    for (const Handle<Behaviour>& behaviour : affected) {
        if (behaviour) behaviour->Refresh();
    }
}

/// Children come first, so that a view finds its parts awake.
void Node::SpreadActivity(List<Handle<Behaviour>>& affected) {
    const bool active = _activeSelf && !_underConstruction && _parent && _parent->_activeInHierarchy;
    // An unchanged node ends the walk, as nothing below it can change either: a child switched off
    // by itself stays off when its parent is switched on.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (Node* child : _children) child->SpreadActivity(affected);
    affected.AddRange(_behaviours);
}

void Node::SetBranchHidden(bool hides) {
    if (std::exchange(_hidesBranch, hides) != hides) RefreshHidden();
}

/// Children first, in the order that a branch's behaviours are first listed in as it is activated.
void Node::RefreshHidden() {
    // A branch under two hiding nodes stays hidden until both have stopped hiding it.
    const bool hidden = _hidesBranch || (_parent && _parent->_hidden);
    if (std::exchange(_hidden, hidden) == hidden) return;
    for (Node* child : _children) child->RefreshHidden();
    for (Behaviour* behaviour : _behaviours) behaviour->FollowHidden(hidden);
}

void Node::Attach(Behaviour* behaviour) {
    behaviour->_node = this;
    // The behaviour is retired at once but still has its node set, as Add() returns a reference to
    // it.
    if (!IsAlive()) return Retire(behaviour);
    _behaviours.Add(behaviour);
    behaviour->_paused = _hidden && behaviour->_pausesWhileHidden;
    TreeChanged();
    BranchChanged();
    behaviour->Refresh();
}

void Node::RenewUse() {
    if (_dying) return;
    _use.Renew();
    for (Node* child : _children) child->RenewUse();
}

// A node is only made stale once between two placings, so each behaviour that keeps something of its place hears of
// the first change after it last read it, which is all that it needs.
void Node::InvalidateBranch() {
    // Set before anyone is told, so that a further change to this node from within a callback
    // stops at Invalidate().
    _stale = true;
    if (std::exchange(_reportsMoves, false)) ReportMoved();
    // The children lie apart on the heap: all are asked for at once, rather than each only once the one before it
    // and its branch are done.
    for (const Node* child : _children) __builtin_prefetch(&child->_stale);
    for (Node* child : _children) child->Invalidate();
}

void Node::ReportMoved() const {
    for (Behaviour* behaviour : _behaviours) behaviour->OnMoved();
}

// The parent is placed first, and read once for the anchors, the size and the transform. Only the world has none.
void Node::Place() const {
    if (!_parent) {
        _size = AnchorSpan() + _sizeDelta;
        _toWorld = Affine::From(LocalPosition(), _rotation, _scale);
        _stale = false;
        return;
    }
    // Recurses up to the nearest placed ancestor, so a placed node has only placed nodes above it.
    const Node& parent = _parent->Placed();
    // In a parent 200 wide, anchors from 0 to 1 with a delta of -20 give a width of 180. With both
    // anchors at 1 and the parent's pivot at 0.5, the anchor point lies at 100, its right edge.
    _size = parent._size * (_anchorMax - _anchorMin) + _sizeDelta;
    const Vector2 anchorPoint = parent._size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - parent._pivot);
    _toWorld = parent._toWorld * Affine::From(anchorPoint + _anchoredPosition, _rotation, _scale);
    _stale = false;
}

Node& Node::SetPosition(Vector2 position) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

// A plain sum of degrees, not wrapped: 270 under 180 gives 450.
float Node::Rotation() const {
    return _rotation + (_parent ? _parent->Rotation() : 0);
}

Vector2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

Node& Node::SetOffsets(Vector2 min, Vector2 max) {
    // With a pivot of 0.5, offsets of 10 and -10 give a size delta of -20 and an anchored position
    // of 0.
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

Node& Node::Stretch(float margin) {
    return SetAnchors({0, 0}, {1, 1}).SetOffsets({margin, margin}, {-margin, -margin});
}

Rect Node::WorldRect() const {
    // This places the node if it is stale, so it must come before `_size` is read directly.
    const Affine& toWorld = LocalToWorld();
    // Each world axis adds up what both sides contribute to it: a 100 by 20 rectangle turned by 90
    // degrees gives a box of 20 by 100.
    const Vector2 extent = glm::abs(toWorld.X * _size.x) + glm::abs(toWorld.Y * _size.y);
    return Rect::Around(toWorld.Point(LocalRect().Center()), extent);
}

}  // namespace Engine
