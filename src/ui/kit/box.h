#pragma once

#include <concepts>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/layout.h"
#include "foundation/prelude.h"

namespace Code::Kit {

/// Where the children of a row or column gather.
namespace Align {
inline constexpr Vector2 Center{0.5f, 0.5f};
inline constexpr Vector2 Left{0, 0.5f};
inline constexpr Vector2 Right{1, 0.5f};
inline constexpr Vector2 Top{0.5f, 1};
inline constexpr Vector2 Bottom{0.5f, 0};
inline constexpr Vector2 TopLeft{0, 1};
}  // namespace Align

/// A node while a view is being built: something to put things in. A view's `this` and any node serve as one.
class Box {
public:
    Box(Handle<Node> node) : Box(node, node) {}
    Box(Node& node) : Box(node, node) {}
    Box(const Behaviour* view) : Box(view->Self()) {}
    Box(Handle<Node> root, Handle<Node> content) : Root(root), Content(content) {}

    Handle<Node> Root;
    /// Where children go: the root, or an inner node such as a button's face or a list's moving part.
    Handle<Node> Content;

    operator Handle<Node>() const { return Root; }

    /// The root's behaviour of that class, added if it has none.
    template <class T>
    Handle<T> With() const {
        const Handle<T> existing = Root->Get<T>();
        return existing ? existing : Handle<T>(Root->Add<T>());
    }

    /// Whether what is put into it lands in a row, or in a column.
    bool Flows(Axis direction) const;

protected:
    bool IsInFlow(Axis direction) const;
    void SetLength(Axis axis, float length) const;
    void SetMaxWidth(float width) const;
    void Hug(Axis axis) const;
    void Stretch(Axis axis, float lowInset, float highInset) const;
    void Pin(Axis axis, float anchor, float position) const;
    void MovePivot(Vector2 pivot) const;
    void LeaveFlow() const;
    void SetFlexible(float share) const;
    void Flow(Axis direction, float spacing) const;
    LayoutGroup& OwnLayout() const;
};

/// What the kit's functions return: a new thing, ready to be placed. It converts to a handle to that thing or to its
/// node. In a row or column things follow one another; giving one a place of its own takes it out of that flow.
template <class T = Node>
class Item : public Box {
public:
    Item(Handle<T> thing, Box box) : Box(box), _thing(thing) {}

    T* operator->() const { return &*_thing; }
    T& operator*() const { return *_thing; }
    template <class Base>
        requires(std::derived_from<T, Base> && !std::same_as<Base, Node>)
    operator Handle<Base>() const {
        return _thing;
    }

    Item Size(float width, float height) const { return Width(width).Height(height); }
    Item Size(float side) const { return Size(side, side); }
    Item Width(float width) const {
        SetLength(X, width);
        return *this;
    }
    Item Height(float height) const {
        SetLength(Y, height);
        return *this;
    }
    /// As large as its text or its children need.
    Item HugWidth() const {
        Hug(X);
        return *this;
    }
    Item HugHeight() const {
        Hug(Y);
        return *this;
    }
    Item MaxWidth(float width) const {
        SetMaxWidth(width);
        return *this;
    }
    /// Takes a share of the room left in its row or column.
    Item Grow(float share = 1) const {
        SetFlexible(share);
        return *this;
    }

    Item Fill(float inset = 0) const { return Floating().FillWidth(inset).FillHeight(inset, inset); }
    Item FillWidth(float inset = 0) const { return FillWidth(inset, inset); }
    Item FillWidth(float left, float right) const {
        Stretch(X, left, right);
        return *this;
    }
    Item FillHeight(float top = 0, float bottom = 0) const {
        Stretch(Y, bottom, top);
        return *this;
    }

    /// Its edge lies that far inside the parent's same edge, and its pivot moves to that edge.
    Item Left(float inset = 0) const {
        Pin(X, 0, inset);
        return *this;
    }
    Item Right(float inset = 0) const {
        Pin(X, 1, -inset);
        return *this;
    }
    Item Top(float inset = 0) const {
        Pin(Y, 1, -inset);
        return *this;
    }
    Item Bottom(float inset = 0) const {
        Pin(Y, 0, inset);
        return *this;
    }
    /// From the parent's centre to its own; y runs upward.
    Item At(float x, float y) const { return AtX(x).AtY(y); }
    Item AtX(float x) const {
        Pin(X, 0.5f, x);
        return *this;
    }
    Item AtY(float y) const {
        Pin(Y, 0.5f, y);
        return *this;
    }
    /// Changes what it scales and turns around without moving it. Size and place it first.
    Item Pivot(float x, float y) const {
        MovePivot({x, y});
        return *this;
    }
    Item Floating() const {
        LeaveFlow();
        return *this;
    }

    /// Lays its children out.
    Item AsRow(float spacing = 0) const {
        Flow(X, spacing);
        return *this;
    }
    Item AsColumn(float spacing = 0) const {
        Flow(Y, spacing);
        return *this;
    }
    Item Padding(float x, float y) const { return Padding(x, x, y, y); }
    Item Padding(float left, float right, float top, float bottom) const {
        OwnLayout().Padding = {left, right, top, bottom};
        return *this;
    }
    Item Aligned(Vector2 alignment) const {
        OwnLayout().ChildAlignment = alignment;
        return *this;
    }

    /// For a label.
    Item TextAligned(TextAlign alignment) const {
        _thing->Alignment = alignment;
        return *this;
    }

    Item Named(std::string_view name) const {
        Root->Name = name;
        return *this;
    }
    Item Rotated(float degrees) const {
        Root->SetLocalRotation(degrees);
        return *this;
    }
    Item Hidden() const {
        Root->SetActive(false);
        return *this;
    }

private:
    static constexpr Axis X = Axis::Horizontal;
    static constexpr Axis Y = Axis::Vertical;

    Handle<T> _thing;
};

/// An empty node of 100 x 100 in the middle of its parent.
Item<> Group(Box parent, std::string_view name = "Group");
/// An existing node, to be placed: `Kit::Place(this).Size(330, 350)`.
Item<> Place(Box box);

/// A view inside a view, made by its own `Build(args...)`.
template <class T, class... Args>
Item<T> View(Box parent, Args&&... args) {
    T& view = AddView<T>(*parent.Content, std::forward<Args>(args)...);
    return {view, view.Self()};
}

/// A new node with a behaviour that has nothing to build.
template <class T>
Item<T> Add(Box parent) {
    const Box box = Group(parent, NameOf<T>());
    return {box.Root->Add<T>(), box};
}

}  // namespace Code::Kit
