#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/function.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {

class Behaviour;

namespace Detail {

/// The behaviour as a `T`, or null, as `dynamic_cast` gives it. That cast compares class names up the behaviour's class
/// tree on every call, and building a screen searches nodes by class thousands of times; where a `T` lies in a
/// behaviour depends on the behaviour's class alone, so it is worked out once for each class.
///
/// The scene lives on the main thread alone, and so does the table. A table for each thread would register its
/// destructor under the dynamic loader's lock the first time each `T` is asked for: while the window's thread loads
/// the graphics driver, which holds that lock for tens of milliseconds, the start would wait on it.
template <class T, class B>
T* BehaviourAs(B* behaviour) {
    constexpr std::ptrdiff_t NoPart = PTRDIFF_MIN;
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    auto* const start = reinterpret_cast<std::byte*>(behaviour);  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    const auto [known, isNew] = offsets.try_emplace(&typeid(*behaviour), NoPart);
    if (isNew) {
        if (T* part = dynamic_cast<T*>(behaviour))
            known->second =
                reinterpret_cast<std::byte*>(part) - start;  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    }
    return known->second == NoPart
               ? nullptr
               : reinterpret_cast<T*>(start + known->second);  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

}  // namespace Detail

/// What re-parenting leaves as it was: the node's own numbers, or where it appears.
enum class Keep { Local, World };

/// An object of the scene tree: a 2D transform and an anchored rectangle in one, with behaviours attached.
///
/// The anchors are fractions of the parent's rectangle. The node's size is the span of its anchors plus SizeDelta(),
/// and its pivot lies AnchoredPosition() away from them. A new node is a point at its parent's centre, so world
/// objects can ignore all that and use LocalPosition().
class Node final : public Object {
public:
    /// Without a parent, the node lies at the top of the current scene.
    static Node& Create(std::string name, Handle<Node> parent = nullptr, bool active = true);
    /// Makes a node and lets `build` fill it. Nothing in it wakes until it is whole; if `build` throws it is destroyed.
    static Node& Build(std::string name, Handle<Node> parent, const Action<Node&>& build);
    Node& AddChild(std::string name) { return Create(std::move(name), this); }
    /// Destroys the whole branch at once; its memory lasts to the end of the frame.
    void Destroy();

    /// The hidden node above all top-level ones.
    static Node& World();
    /// Changes whenever a node or behaviour in this branch is added, moved, switched or destroyed; for caches of the
    /// branch.
    unsigned BranchVersion() const { return _branchVersion; }
    /// Changes whenever any node takes another parent, or any behaviour is added or destroyed, and never as nodes and
    /// behaviours are merely switched on or off; for caches of what lies above or beside a node.
    static unsigned TreeVersion();

    /// Empty for a top-level node.
    Handle<Node> Parent() const;
    void SetParent(Handle<Node> parent, Keep keep = Keep::Local);
    const List<Node*>& Children() const { return _children; }
    int ChildCount() const { return _children.Count(); }
    Node& Child(int index) const { return *_children[index]; }
    /// The first descendant of that name, depth first.
    Handle<Node> Find(std::string_view name) const;
    /// A node counts as being inside itself.
    bool IsInside(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    Node& SetActive(bool active);

    /// Attaches a behaviour. It wakes as soon as the node is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* behaviour = new T(std::forward<Args>(args)...);
        Attach(behaviour);
        return *behaviour;
    }
    const List<Behaviour*>& Behaviours() const { return _behaviours; }
    template <class T>
    Handle<T> Get() const {
        for (Behaviour* behaviour : _behaviours) {
            if (T* found = Detail::BehaviourAs<T>(behaviour)) return found;
        }
        return nullptr;
    }
    /// These three search the node itself too, and inactive nodes.
    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }
    template <class T>
    Handle<T> GetInChildren() const {
        Handle<T> found = Get<T>();
        for (int i = 0; !found && i < ChildCount(); ++i) found = Child(i).GetInChildren<T>();
        return found;
    }
    template <class T>
    List<Handle<T>> GetAllInChildren() const {
        List<Handle<T>> found;
        for (Behaviour* behaviour : _behaviours) {
            if (T* match = Detail::BehaviourAs<T>(behaviour)) found.Add(match);
        }
        for (const Node* child : _children) found.AddRange(child->GetAllInChildren<T>());
        return found;
    }

    /// Owns what is meant for this use of a pooled node only. It ends when the node is recycled or destroyed.
    Owner CurrentUse() const { return _use; }
    /// For pools: begins a new use of the whole branch.
    void RenewUse();

    Vector2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    Node& SetLocalPosition(Vector2 position) { return SetAnchoredPosition(position - AnchorPoint()); }
    float LocalRotation() const { return _rotation; }
    Node& SetLocalRotation(float degrees) { return Change(_rotation, degrees); }
    Vector2 LocalScale() const { return _scale; }
    Node& SetLocalScale(Vector2 scale) { return Change(_scale, scale); }
    Node& SetLocalScale(float scale) { return SetLocalScale({scale, scale}); }

    const Affine& LocalToWorld() const { return Placed()._toWorld; }
    /// Each behaviour here hears through `OnMoved` when the node's place in the world next changes: as it or a node
    /// above it moves, turns, scales or is resized, or as it takes another parent. Once told, they are not told again
    /// until this is asked for anew.
    void ReportMoves() { _reportsMoves = true; }
    /// Whether its place has been worked out since it or a node above it last changed.
    bool IsPlaced() const { return !_stale; }
    /// Asks the memory for what placing and drawing the node reads, ahead of a walk that will reach it soon.
    void Prefetch() const {
        __builtin_prefetch(&_parent);
        __builtin_prefetch(&_size);
        __builtin_prefetch(&_anchoredPosition);
        __builtin_prefetch(&_behaviours);
    }
    /// The same for its first child, once the node itself has come.
    void PrefetchFirstChild() const {
        if (!_children.IsEmpty()) _children.Data()[0]->Prefetch();
    }
    Vector2 Position() const { return LocalToWorld().Origin; }
    Node& SetPosition(Vector2 position);
    float Rotation() const;
    Node& SetRotation(float degrees) { return SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0)); }
    /// The product of the scales down to this node.
    Vector2 WorldScale() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Point(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Point(world); }

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Node& SetAnchors(Vector2 min, Vector2 max) { return Change(_anchorMin, min).Change(_anchorMax, max); }
    Node& SetAnchor(Vector2 anchor) { return SetAnchors(anchor, anchor); }
    Vector2 Pivot() const { return _pivot; }
    Node& SetPivot(Vector2 pivot) { return Change(_pivot, pivot); }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Node& SetAnchoredPosition(Vector2 position) { return Change(_anchoredPosition, position); }
    Node& SetAnchoredX(float x) { return SetAnchoredPosition({x, _anchoredPosition.y}); }
    Node& SetAnchoredY(float y) { return SetAnchoredPosition({_anchoredPosition.x, y}); }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Node& SetSizeDelta(Vector2 delta) { return Change(_sizeDelta, delta); }
    /// The corners, measured from the anchors.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    Node& SetOffsets(Vector2 min, Vector2 max);
    /// Fills the parent, less a margin all round.
    Node& Stretch(float margin = 0);

    Vector2 Size() const { return Placed()._size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The true size, whatever the anchors.
    Node& SetSize(Vector2 size) { return SetSizeDelta(size - AnchorSpan()); }
    Node& SetWidth(float width) { return SetSizeDelta({width - AnchorSpan().x, _sizeDelta.y}); }
    Node& SetHeight(float height) { return SetSizeDelta({_sizeDelta.x, height - AnchorSpan().y}); }
    /// The rectangle around the pivot, in the node's own space.
    Rect LocalRect() const { return {-Size() * _pivot, Size()}; }
    /// The upright box around the rectangle's corners.
    Rect WorldRect() const;

private:
    friend class Behaviour;

    explicit Node(std::string name) : Name(std::move(name)) {}
    /// Gives this node and all above it a new branch version.
    void BranchChanged();
    static void TreeChanged();

    template <class T>
    Node& Change(T& field, T value) {
        if (std::exchange(field, value) != value) Invalidate();
        return *this;
    }
    const Node& Placed() const {
        if (_stale) Place();
        return *this;
    }
    void Place() const;
    // A node already stale has its whole branch stale: most changes, as a moving sprite's every frame, stop there.
    void Invalidate() {
        if (!_stale) InvalidateBranch();
    }
    void InvalidateBranch();
    void ReportMoved() const;
    // These two are asked for whenever a node is moved or placed, so they are worked out where they are asked.
    Vector2 AnchorPoint() const {
        if (!_parent) return {};
        const Node& parent = _parent->Placed();
        return parent._size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - parent._pivot);
    }
    Vector2 AnchorSpan() const { return _parent ? _parent->Placed()._size * (_anchorMax - _anchorMin) : Vector2(); }

    void Attach(Behaviour* behaviour);
    void Link(Node* parent);
    void RefreshActivity();
    void SpreadActivity(List<Handle<Behaviour>>& affected);
    /// A disabled canvas hides its branch: what in it pauses while hidden is not updated.
    void SetBranchHidden(bool hides);
    void RefreshHidden();
    void CollectForDestruction(List<Node*>& branch);

    // What walks of the tree read comes first and together, so that each node they pass costs the memory few lines:
    // its links and flags, what placing made of it beside them, as drawing a placed node reads nothing else of it,
    // then its own numbers. Names and the rest come after.
    Node* _parent = nullptr;
    List<Node*> _children;
    /// When a node is stale, so is everything under it.
    mutable bool _stale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _underConstruction = false;
    bool _dying = false;
    bool _hidesBranch = false;
    bool _hidden = false;
    bool _reportsMoves = false;
    unsigned _branchVersion = 0;
    mutable Affine _toWorld;
    mutable Vector2 _size;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta;
    Vector2 _scale{1, 1};
    float _rotation = 0;

    List<Behaviour*> _behaviours;
    Lifetime _use;

public:
    std::string Name;
    /// A top-level node with this set survives scene loads.
    bool Persistent = false;
};

}  // namespace Engine
